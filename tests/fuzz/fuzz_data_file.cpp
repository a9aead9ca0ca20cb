// Feeds arbitrary bytes to the data-file loader: the pass decoder and every check of Open. Whatever
// the bytes, loading must end in one of its outcomes without a crash, a hang or a leak, and what it
// accepts must survive a save and a second load unchanged.
#include "core/datafile/data_file.h"
#include "core/datafile/eliminator_codec.h"
#include "fuzz/fuzz_support.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {
// Decoded data up to this size is put through the encoder again; larger outputs (up to the decoder's
// cap) only cost time per input.
constexpr qsizetype kRoundTripLimit = 64 * 1024;

using velor::fuzz::Require;
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));

    // The whole loader: decode, size, signature, image.
    const velor::LoadResult loaded = velor::DecodeDataFile(bytes);
    if (loaded.outcome == velor::LoadOutcome::Ok) {
        const velor::LoadResult again = velor::DecodeDataFile(velor::EncodeDataFile(loaded.image));
        Require(again.outcome == velor::LoadOutcome::Ok && again.image == loaded.image);
    } else {
        Require(!velor::LoadMessage(loaded.outcome, 0).isEmpty() ||
                loaded.outcome == velor::LoadOutcome::Empty);
    }

    // The codec alone: anything it decodes encodes to a file that decodes to the same bytes.
    QByteArray decoded = bytes;
    if (velor::DecodeData(decoded)) {
        Require(decoded.size() <= velor::kDecodeCap);
        if (decoded.size() <= kRoundTripLimit) {
            QByteArray encoded = decoded;
            velor::EncodeData(encoded);
            QByteArray back = encoded;
            Require(velor::DecodeData(back) && back == decoded);
        }
    } else {
        Require(decoded == bytes); // a refused input is left as it was
    }

    // One pass on the raw bytes, as a pass count would apply it.
    if (const auto pass = velor::DecodePass(bytes))
        Require(pass->size() <= velor::kDecodeCap);
    return 0;
}
