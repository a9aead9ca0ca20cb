#include "cli/cli_common.h"

#include "core/codeplug/model_row.h"
#include "core/document/document.h"
#include "core/formats/csv_channels.h"

#include <algorithm>

namespace velor::cli {

namespace {
// The notes of an import printed in full; a file of thousands of bad rows gets a count for the rest.
constexpr qsizetype kNotesShown = 20;

} // namespace

BandLimits JudgedBands(const CsvBase &base, const QString &what) {
    // The base's band limits decide which frequencies fit. Limits that are not valid are kept in the
    // output as they are; the input is judged against the bands the radio falls back to.
    const std::optional<BandLimits> valid = ModelRow::Load(base.image).Bands();
    if (!valid && !base.file.isEmpty())
        Err(base.file +
            QStringLiteral(": invalid band limits (the radio falls back to %1 MHz); they are "
                           "kept, and the %2 are judged against %1 MHz")
                .arg(BandName(kStartBand), what));
    return valid.value_or(BandLimits{});
}

QString OutsideBandsAdvice(const QString &howMany, const CsvBase &base, const BandLimits &bands) {
    const QString where = !base.file.isEmpty() ? QStringLiteral("the bands of ") + base.file
                          : base.bandsGiven    ? QStringLiteral("the bands given")
                                               : QStringLiteral("the bands of the new image");
    const QString advice =
        !base.file.isEmpty()
            ? QStringLiteral("use a data file read from the radio as --base FILE, or leave --base out "
                             "and give the radio's bands with --band-a R --band-b R")
            : QStringLiteral("give the radio's bands with --band-a R --band-b R (R: %1), or a data file "
                             "read from the radio with --base FILE")
                  .arg(BandChoices());
    return QStringLiteral("%1 outside %2 (%3): %4.").arg(howMany, where, BandsText(bands), advice);
}

int ExportChannelsCsvFile(const MemoryImage &image, const QString &output) {
    // The bands from the model row, as when the program opens the file (144-146 MHz when not valid).
    Document document;
    document.AdoptOpened(image, QString());
    return WriteRaw(output, ExportChannelsCsv(document.Image(), document.Bands())) ? kExitOk : kExitFailure;
}

int ImportChannelsCsvFile(const QString &csvPath, const CsvBase &base, bool replace, const QString &output) {
    // One byte more than a channel list may have, so that the importer sees a file that is too large.
    const std::optional<QByteArray> read = ReadInputFile(csvPath, kMaxChannelsCsvBytes + 1);
    if (!read)
        return kExitFailure;
    const QByteArray &bytes = *read;
    const BandLimits bands = JudgedBands(base, QStringLiteral("rows"));
    const CsvImport result = ImportChannelsCsv(bytes, base.image, bands, replace);
    if (!result.readable) {
        Err(csvPath + QStringLiteral(": ") + result.error.Text(kEnglish));
        return kExitFailure;
    }
    // One line per note up to a screenful, then how many more.
    for (qsizetype i = 0; i < std::min(result.notes.size(), kNotesShown); ++i)
        Err(csvPath + QStringLiteral(": ") + result.notes[i].Text(kEnglish));
    if (result.notes.size() > kNotesShown)
        Err(csvPath + QStringLiteral(": … and %1 more notes on skipped or changed rows")
                          .arg(result.notes.size() - kNotesShown));

    QString counts =
        QStringLiteral("channels imported: %1, rows skipped: %2").arg(result.imported).arg(result.skipped);
    if (result.outsideBands > 0 && result.outsideBands < result.skipped)
        counts += QStringLiteral(" (%1 outside the bands, %2 for other reasons)")
                      .arg(result.outsideBands)
                      .arg(result.skipped - result.outsideBands);
    else if (result.outsideBands > 0)
        counts += QStringLiteral(" (outside the bands)");
    Err(counts);
    if (result.outsideBands > 0)
        Err(OutsideBandsAdvice(result.outsideBands == 1
                                   ? QStringLiteral("1 row is")
                                   : QStringLiteral("%1 rows are").arg(result.outsideBands),
                               base, bands));
    if (!SaveImageFile(output, result.image))
        return kExitFailure;
    return result.skipped > 0 ? kExitPartial : kExitOk;
}

} // namespace velor::cli
