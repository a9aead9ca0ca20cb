#include "cli/cli_common.h"

#include "core/formats/repeater_directory.h"
#include "core/formats/shown_value.h"

#include <algorithm>

namespace velor::cli {

namespace {
// The entries named one by one on stderr; a directory of thousands gets a count for the rest.
constexpr qsizetype kNotesShown = 20;

QString FileError(const RepeaterDirectory &dir) {
    switch (dir.error) {
    case DirectoryError::TooLarge:
        return QStringLiteral("larger than %1 MiB: not a repeater directory")
            .arg(kMaxDirectoryBytes / (1024 * 1024));
    case DirectoryError::Empty:
        return QStringLiteral("empty: not a repeater directory");
    case DirectoryError::Binary:
        return QStringLiteral("binary data, not a repeater directory");
    case DirectoryError::JsonSyntax:
        return QStringLiteral("%1:%2: JSON: %3").arg(dir.errorLine).arg(dir.errorColumn).arg(dir.detail);
    case DirectoryError::NotDirectory:
        return QStringLiteral("JSON, but not a repeater directory (an object with \"count\" and a list "
                              "\"results\")");
    case DirectoryError::NotChannelCsv:
        return QStringLiteral("not a repeater directory: neither the directory's JSON nor a channel CSV (%1)")
            .arg(dir.detail);
    case DirectoryError::None:
        break;
    }
    return {};
}

// "entry 7 (W1ABC)", or "line 7 (W1ABC)" for a CSV row.
QString EntryName(const RepeaterDirectory &dir, int index) {
    const RepeaterEntry &e = dir.entries[index];
    QString name =
        (dir.format == DirectoryFormat::Csv ? QStringLiteral("line %1") : QStringLiteral("entry %1"))
            .arg(e.number);
    if (!e.callsign.isEmpty())
        name += QStringLiteral(" (%1)").arg(ShownValue(e.callsign, kShownValue));
    return name;
}

QString ProblemText(const RepeaterEntry &e) {
    switch (e.problem) {
    case EntryProblem::NoFrequency:
        return QStringLiteral("no Frequency");
    case EntryProblem::BadFrequency:
        return QStringLiteral("Frequency '%1' is not a number of MHz").arg(e.value);
    case EntryProblem::BadInput:
        return QStringLiteral("Input Freq '%1' is not a number of MHz").arg(e.value);
    case EntryProblem::BadTone:
        return QStringLiteral("%1 '%2' is not a tone the radio has").arg(e.field, e.value);
    case EntryProblem::CsvRow:
        return e.value;
    case EntryProblem::None:
        break;
    }
    return {};
}

QString OutsideText(const RepeaterEntry &e, const BandLimits &bands) {
    const bool output = !FreqInBand(e.output, bands);
    return QStringLiteral("%1 %2 MHz is outside %3")
        .arg(output ? QStringLiteral("output") : QStringLiteral("input"),
             DecimalMHz(output ? e.output : *e.input), BandsText(bands));
}

QString Km(double km) {
    return QString::number(km, 'f', km < 10 ? 1 : 0);
}
} // namespace

int ImportDirectoryFile(const QString &path, const CsvBase &base, const DirectoryChoice &choice,
                        const QString &output) {
    // One byte more than a directory may have, so that the reader sees a file that is too large.
    const std::optional<QByteArray> read = ReadInputFile(path, kMaxDirectoryBytes + 1);
    if (!read)
        return kExitFailure;
    const RepeaterDirectory dir = ReadRepeaterDirectory(*read);
    if (!dir.ok()) {
        const QString error = FileError(dir);
        Err(path + (error.front().isDigit() ? QStringLiteral(":") : QStringLiteral(": ")) + error);
        return kExitFailure;
    }
    const BandLimits bands = JudgedBands(base, QStringLiteral("entries"));

    RepeaterFilter filter;
    filter.near = choice.near;
    filter.radiusKm = choice.radiusKm;
    filter.openOnly = choice.openOnly;
    const RepeaterSelection selection = SelectRepeaters(dir, filter, bands);
    QList<int> matched;
    for (const RepeaterMatch &m : selection.matches)
        matched.append(m.entry);
    const RepeaterPlacement placement =
        PlaceRepeaters(base.image, bands, dir, matched, choice.firstChannel, choice.limit);

    // The entries that did not get in for a reason of the radio or the image, one by one.
    QStringList notes;
    for (int i : selection.outsideBands)
        notes << EntryName(dir, i) + QStringLiteral(": left out: ") + OutsideText(dir.entries[i], bands);
    for (int i : selection.unusable)
        notes << EntryName(dir, i) + QStringLiteral(": left out: ") + ProblemText(dir.entries[i]);
    for (const PlacedRepeater &same : placement.same)
        notes << EntryName(dir, same.entry) +
                     QStringLiteral(": skipped: the same as channel %1").arg(same.channel);
    for (int i : placement.notFitted)
        notes << EntryName(dir, i) + QStringLiteral(": did not fit: no free channel left");
    for (qsizetype i = 0; i < std::min(notes.size(), kNotesShown); ++i)
        Err(path + QStringLiteral(": ") + notes[i]);
    if (notes.size() > kNotesShown)
        Err(path + QStringLiteral(": … and %1 more").arg(notes.size() - kNotesShown));

    QString counts = QStringLiteral("entries: %1, matched: %2, imported: %3")
                         .arg(dir.entries.size() + dir.notEntries)
                         .arg(selection.matches.size())
                         .arg(placement.placed.size());
    if (!placement.placed.isEmpty()) {
        const auto [first, last] = std::minmax_element(
            placement.placed.begin(), placement.placed.end(),
            [](const PlacedRepeater &a, const PlacedRepeater &b) { return a.channel < b.channel; });
        counts += first->channel == last->channel
                      ? QStringLiteral(" (channel %1)").arg(first->channel)
                      : QStringLiteral(" (channels %1–%2)").arg(first->channel).arg(last->channel);
    }
    if (!placement.same.isEmpty())
        counts += QStringLiteral(", same as a channel: %1").arg(placement.same.size());
    if (!placement.notFitted.isEmpty())
        counts += QStringLiteral(", did not fit: %1").arg(placement.notFitted.size());
    Err(counts);

    QStringList leftOut;
    const auto add = [&leftOut](int count, const QString &what) {
        if (count > 0)
            leftOut << QStringLiteral("%1 %2").arg(count).arg(what);
    };
    add(selection.LeftOutFor(LeftOut::NotOnAir), QStringLiteral("not on the air"));
    add(selection.LeftOutFor(LeftOut::NotOpen), QStringLiteral("not open"));
    add(selection.LeftOutFor(LeftOut::NotAnalog), QStringLiteral("without analog FM"));
    add(selection.LeftOutFor(LeftOut::NoPosition), QStringLiteral("without a position"));
    if (choice.radiusKm)
        add(selection.LeftOutFor(LeftOut::TooFar),
            QStringLiteral("farther than %1 km").arg(Km(*choice.radiusKm)));
    add(selection.LeftOutFor(LeftOut::OutsideBands), QStringLiteral("outside the bands"));
    add(selection.LeftOutFor(LeftOut::Unusable), QStringLiteral("that cannot be stored"));
    add(int(placement.beyondLimit.size()), QStringLiteral("beyond --limit"));
    add(dir.notEntries, QStringLiteral("not a repeater"));
    if (!leftOut.isEmpty())
        Err(QStringLiteral("left out: ") + leftOut.join(QStringLiteral(", ")));
    if (!selection.outsideBands.isEmpty()) {
        const qsizetype n = selection.outsideBands.size();
        Err(OutsideBandsAdvice(
            n == 1 ? QStringLiteral("1 entry is") : QStringLiteral("%1 entries are").arg(n), base, bands));
    }

    if (!SaveImageFile(output, placement.image))
        return kExitFailure;
    const bool partial = !placement.notFitted.isEmpty() || !selection.outsideBands.isEmpty() ||
                         !selection.unusable.isEmpty() || !placement.unusable.isEmpty();
    return partial ? kExitPartial : kExitOk;
}

} // namespace velor::cli
