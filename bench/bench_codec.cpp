// Times saving and opening a data file's content (plain file, compression passes, checks) for a default
// image and for a busy one, so changes to the codec show their cost.

#include "core/codeplug/channel_codec.h"
#include "core/datafile/data_file.h"

#include <QElapsedTimer>
#include <QRandomGenerator>

#include <algorithm>
#include <cstdio>

using namespace velor;

namespace {
void Time(const char *name, const MemoryImage &image, int runs) {
    QElapsedTimer timer;
    timer.start();
    QByteArray file;
    for (int i = 0; i < runs; ++i)
        file = EncodeDataFile(image);
    const double encodeUs = timer.nsecsElapsed() / 1e3 / runs;
    timer.restart();
    for (int i = 0; i < runs; ++i)
        if (DecodeDataFile(file).outcome != LoadOutcome::Ok)
            std::fprintf(stderr, "decode failed\n");
    const double decodeUs = timer.nsecsElapsed() / 1e3 / runs;
    std::printf("%-28s file %5lld bytes (%d passes): encode %8.1f us, decode %8.1f us\n", name,
                static_cast<long long>(file.size()), static_cast<uint8_t>(file.back()), encodeUs, decodeUs);
}
} // namespace

int main(int argc, char *argv[]) {
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 200;
    Codeplug plug;
    NewImage(plug);
    Time("default image", plug.image, runs);
    for (int c = 1; c <= kChannelCount; ++c) {
        SetFreq(plug.image, c, Side::Rx, FormatUnits(14400000 + c * 1250));
        SetFreq(plug.image, c, Side::Tx, FormatUnits(14400000 + c * 1250));
        SetChannelUsed(plug.image, c, true);
        SetChannelName(plug.image, c, QStringLiteral("CH%1").arg(c));
    }
    Time("128 channels", plug.image, runs);
    QRandomGenerator rng(7);
    for (auto &b : plug.image.bytes)
        b = static_cast<uint8_t>(rng.bounded(256));
    Time("random bytes (worst case)", plug.image, runs);
    return 0;
}
