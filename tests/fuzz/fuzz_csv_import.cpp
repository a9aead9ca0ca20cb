// Feeds arbitrary text to the channel CSV import. Whatever the bytes, the import must end without a
// crash, a hang or a leak; it may change only the channels; and what it stores must survive an export
// and a second import unchanged.
#include "core/codeplug/channel.h"
#include "core/formats/csv.h"
#include "core/formats/csv_channels.h"
#include "fuzz/fuzz_support.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace velor;

namespace {
using fuzz::Require;

const Codeplug &Base() {
    static const Codeplug plug = fuzz::WideBandsPlug();
    return plug;
}

// The image without its channels and the channel reference an import may set.
MemoryImage WithoutChannels(MemoryImage image) {
    image = fuzz::WithoutChannels(image);
    image[kChannelReference] = 0;
    return image;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const Codeplug &base = Base();
    const bool replace = size % 2 == 1;

    const CsvImport import = ImportChannelsCsv(bytes, base.image, base.bands, replace);
    if (!import.readable) {
        Require(import.image == base.image && import.error.IsSet());
        return 0;
    }
    Require(WithoutChannels(import.image) == WithoutChannels(base.image));
    int stored = 0;
    for (int c = 1; c <= kChannelCount; ++c) {
        const Channel ch = Channel::Load(import.image, c);
        if (ch.inUse) {
            ++stored;
            Require(ch == ch.Normalized()); // stored as the grid would store it
            // Imported frequencies are typed ones: fitted to the bands and the channel grid.
            for (const Freq &f : {ch.rx, ch.tx})
                Require(f.IsNone() ||
                        (f.Units() && NormalizeUnits(Decimal{*f.Units(), 5}, FreqMode::Frequency,
                                                     base.bands) == int64_t(*f.Units())));
        }
    }
    Require(stored == import.imported);

    // Export and import again on top of the result: nothing changes.
    const QByteArray exported = ExportChannelsCsv(import.image, base.bands);
    const CsvImport again = ImportChannelsCsv(exported, import.image, base.bands, true);
    Require(again.readable && again.notes.isEmpty() && again.imported == import.imported);
    Require(again.image == import.image);

    // The reader and writer under it: written records read back field for field.
    const csv::Table table = csv::Read(QString::fromUtf8(bytes));
    if (table.error.isEmpty()) {
        QString text;
        for (const csv::Record &r : table.records)
            text += csv::Line(r.fields);
        const csv::Table back = csv::Read(text);
        Require(back.error.isEmpty() && back.records.size() == table.records.size());
        for (qsizetype i = 0; i < back.records.size(); ++i)
            Require(back.records[i].fields == table.records[i].fields);
    }
    return 0;
}
