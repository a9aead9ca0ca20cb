#include "core/datafile/data_file.h"
#include "core/formats/csv_channels.h"
#include "core/formats/yaml_config.h"
#include "core/i18n/tr.h"
#include "gui/shell/main_window.h"
#include "gui/widgets/ui_services.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace velor {

// The configuration as text: the whole of it as YAML, the channel list as the CSV other programming
// tools exchange. The core formats do the work; here are the dialogs, the questions and the refresh.

namespace {
// The message after an import names the first reasons; the rest go to its scrolling details area, up to a
// number anyone would read. A line is cut to a length a message box can show: the value a reason quotes
// comes from the file and can be a megabyte.
constexpr int kNotesShown = 10;
constexpr int kNotesInDetails = 1000;
constexpr qsizetype kShownLineLength = 120;
constexpr qsizetype kDetailsLineLength = 200;

// One line of at most `limit` characters: line breaks (a quoted value may hold them) become spaces, and a
// longer text is cut with "…" (never between the two halves of a character).
QString ElidedLine(const QString &text, qsizetype limit) {
    QString line = text.size() > limit + 1 ? text.left(limit + 1) : text;
    for (QChar &c : line)
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            c = QLatin1Char(' ');
    if (text.size() <= limit)
        return line;
    qsizetype cut = limit - 1;
    if (cut > 0 && line[cut - 1].isHighSurrogate())
        --cut;
    return line.left(cut) + QChar(0x2026);
}

QString YamlFilter() {
    return QStringLiteral("YAML (*.yaml *.yml)");
}
QString CsvFilter() {
    return QStringLiteral("CSV (*.csv)");
}

// A place in a configuration text as an editor shows it: the line, the key path, what is said there.
QString PlaceText(int lang, int line, const QString &path, const QString &message) {
    QStringList where;
    if (line > 0)
        where << Tr(lang, /*% "line %1" */ QT_TRID_NOOP("line-n")).arg(line);
    if (!path.isEmpty())
        where << path;
    where << message;
    return where.join(QStringLiteral(": "));
}

// The first kNotesShown lines as bullets, then how many more there are.
QString Bullets(int lang, const QStringList &lines) {
    QStringList shown;
    for (qsizetype i = 0; i < std::min(lines.size(), qsizetype(kNotesShown)); ++i)
        shown << QStringLiteral("• ") + lines[i];
    if (lines.size() > kNotesShown)
        shown << Tr(lang, /*% "… and %1 more" */ QT_TRID_NOOP("and-n-more")).arg(lines.size() - kNotesShown);
    return shown.join(QLatin1Char('\n'));
}
} // namespace

QString MDIForm1::ProposedTextName(const QString &suffix) const {
    // Beside the data file that is open, under its name; "Untitled" (in the window's language) for a new
    // image.
    const QString &file = state.document.CurrentFile();
    if (file.isEmpty())
        return UntitledName() + QLatin1Char('.') + suffix;
    const QFileInfo info(file);
    return info.dir().filePath(info.completeBaseName() + QLatin1Char('.') + suffix);
}

bool MDIForm1::ReadTextFile(const QString &path, qsizetype limit, QByteArray &text) {
    const int lang = state.CurrentLanguage;
    QFile file(path);
    QString problem;
    if (!file.open(QIODevice::ReadOnly)) {
        problem = file.errorString();
    } else {
        // One byte more than allowed, so that a file too large is seen as such.
        text = file.read(limit + 1);
        if (file.error() != QFileDevice::NoError)
            problem = file.errorString();
        else if (text.size() > limit)
            problem =
                Tr(lang,
                   /*% "The file is larger than %1 bytes." */ QT_TRID_NOOP("the-file-is-larger-than-n-bytes"))
                    .arg(limit);
    }
    if (problem.isEmpty())
        return true;
    Ask(state, this,
        Tr(lang, /*% "Cannot open %1:\n%2" */ QT_TRID_NOOP("cannot-open-n-m"))
            .arg(QDir::toNativeSeparators(path), problem),
        QStringLiteral("VELOR-T3"), AskIcon::Error);
    return false;
}

bool MDIForm1::WriteTextFile(const QString &path, const QByteArray &text) {
    const SaveResult result = WriteFileAtomically(path, text);
    if (!result.ok)
        Ask(state, this, result.systemError, QStringLiteral("VELOR-T3"), AskIcon::Warning);
    return result.ok;
}

void MDIForm1::ExportTextCommand() {
    SaveAll(); // the grids' edits belong to the configuration
    const QString path = AskFile(state, this, true, ProposedTextName(QStringLiteral("yaml")), YamlFilter(),
                                 QStringLiteral("yaml"));
    if (!path.isEmpty())
        WriteTextFile(path, ExportYaml(state.image()));
}

void MDIForm1::ExportCsvCommand() {
    SaveAll();
    const QString path = AskFile(state, this, true, ProposedTextName(QStringLiteral("csv")), CsvFilter(),
                                 QStringLiteral("csv"));
    if (!path.isEmpty())
        WriteTextFile(path, ExportChannelsCsv(state.image(), state.bands()));
}

void MDIForm1::ImportTextCommand() {
    // The text replaces the whole configuration: unsaved edits are asked about first, as for Open.
    if (!ConfirmDiscard())
        return;
    const QString path = AskFile(state, this, false, QString(), YamlFilter(), QStringLiteral("yaml"));
    QByteArray text;
    if (path.isEmpty() || !ReadTextFile(path, kMaxYamlSize, text))
        return;
    const int lang = state.CurrentLanguage;
    const YamlImport result = ImportYaml(text, lang);
    if (!result.image) {
        // Where the text went wrong, as an editor shows it: the line, the key path, the reason.
        Ask(state, this,
            Tr(lang, /*% "%1 was not imported; nothing was changed." */ QT_TRID_NOOP(
                   "n-was-not-imported-nothing-was-changed"))
                    .arg(QDir::toNativeSeparators(path)) +
                QStringLiteral("\n\n") + PlaceText(lang, result.line, result.path, result.message),
            QStringLiteral("VELOR-T3"), AskIcon::Error);
        return;
    }
    // The configuration is the text's now, not the data file's: the next Save asks for a name, and
    // proposes one beside the text. One step, taken back as a whole; the configuration it replaces is
    // kept as a backup first.
    KeepBackup(BackupKind::Import);
    state.document.AdoptTextImport(*result.image, path);
    RefreshAll();
    // Values taken as given that the radio will not use as written: said after the import, with where.
    if (!result.warnings.isEmpty()) {
        QStringList lines;
        for (const YamlNote &note : result.warnings)
            lines << PlaceText(lang, note.line, note.path, note.message);
        Ask(state, this,
            Tr(lang, /*% "%1 was imported. Please check:" */ QT_TRID_NOOP("n-was-imported-please-check"))
                    .arg(QDir::toNativeSeparators(path)) +
                QStringLiteral("\n\n") + Bullets(lang, lines),
            QStringLiteral("VELOR-T3"), AskIcon::Warning);
    }
}

void MDIForm1::ImportCsvCommand() {
    SaveAll(); // the channel list is replaced: edits in the grid are part of what it replaces
    const QString path = AskFile(state, this, false, QString(), CsvFilter(), QStringLiteral("csv"));
    QByteArray bytes;
    if (path.isEmpty() || !ReadTextFile(path, kMaxChannelsCsvBytes, bytes))
        return;
    const int lang = state.CurrentLanguage;
    const QString shownPath = QDir::toNativeSeparators(path);
    const CsvImport result = ImportChannelsCsv(bytes, state.image(), state.bands(), true);
    if (!result.readable) {
        Ask(state, this,
            Tr(lang, /*% "%1 was not imported; nothing was changed." */ QT_TRID_NOOP(
                   "n-was-not-imported-nothing-was-changed"))
                    .arg(shownPath) +
                QStringLiteral("\n\n") + result.error.Text(lang),
            QStringLiteral("VELOR-T3"), AskIcon::Error);
        return;
    }
    // The first reasons in the message, the rest in its details area; every line cut to a readable length.
    QStringList lines, rest;
    for (const CsvNote &note : result.notes) {
        if (lines.size() < kNotesShown) {
            lines << ElidedLine(QStringLiteral("• ") + note.Text(lang), kShownLineLength);
        } else if (rest.size() < kNotesInDetails) {
            rest << ElidedLine(QStringLiteral("• ") + note.Text(lang), kDetailsLineLength);
        }
    }
    const qsizetype unshown = result.notes.size() - lines.size();
    if (unshown > 0)
        lines << Tr(lang, /*% "… and %1 more (Show Details)" */ QT_TRID_NOOP("and-n-more-show-details"))
                     .arg(unshown);
    if (unshown > rest.size())
        rest << Tr(lang, /*% "… and %1 more" */ QT_TRID_NOOP("and-n-more")).arg(unshown - rest.size());
    QString summary;
    if (result.imported == 0) {
        // An import that would only empty the channel list is no import.
        summary = Tr(lang, /*% "No channel of %1 could be imported; nothing was changed." */ QT_TRID_NOOP(
                         "no-channel-of-n-could-be-imported"))
                      .arg(shownPath);
    } else {
        summary = Tr(lang, /*% "Channels imported: %1. Rows skipped: %2." */ QT_TRID_NOOP(
                         "channels-imported-n-rows-skipped-m"))
                      .arg(result.imported)
                      .arg(result.skipped);
        KeepBackup(BackupKind::Import);           // the channels as they were, kept as a backup
        state.document.AdoptImport(result.image); // one step, taken back as a whole
        RefreshAll();
    }
    if (!lines.isEmpty())
        summary += QStringLiteral("\n\n") + lines.join(QLatin1Char('\n'));
    MessageRequest message;
    message.text = summary;
    message.title = QStringLiteral("VELOR-T3");
    message.icon = result.imported == 0     ? AskIcon::Error
                   : result.notes.isEmpty() ? AskIcon::Information
                                            : AskIcon::Warning;
    message.details = rest.join(QLatin1Char('\n'));
    Ask(state, this, message);
}

} // namespace velor
