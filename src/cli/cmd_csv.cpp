#include "cli/cli_common.h"

#include "core/formats/csv_channels.h"

namespace velor::cli {

int ExportChannelsCsvFile(const MemoryImage &image, const QString &output) {
    Codeplug plug;
    plug.image = image;
    LoadBandLimits(plug);
    return WriteRaw(output, ExportChannelsCsv(plug.image, plug.bands)) ? kExitOk : kExitFailure;
}

int ImportChannelsCsvFile(const QString &csvPath, const MemoryImage &base, bool replace,
                          const QString &output) {
    // One byte more than a channel list may have, so that the importer sees a file that is too large.
    const std::optional<QByteArray> read = ReadInputFile(csvPath, kMaxChannelsCsvBytes + 1);
    if (!read)
        return kExitFailure;
    const QByteArray &bytes = *read;
    Codeplug plug;
    plug.image = base;
    LoadBandLimits(plug); // the base's band limits decide which frequencies fit
    const CsvImport result = ImportChannelsCsv(bytes, plug.image, plug.bands, replace);
    if (!result.readable) {
        Err(csvPath + QStringLiteral(": ") + result.error);
        return kExitFailure;
    }
    for (const CsvNote &note : result.notes)
        Err(csvPath + QStringLiteral(": ") + note.Text());
    Err(QStringLiteral("channels imported: %1, rows skipped: %2").arg(result.imported).arg(result.skipped));
    return SaveImageFile(output, result.image) ? kExitOk : kExitFailure;
}

} // namespace velor::cli
