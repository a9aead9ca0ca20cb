#include "cli/cli_common.h"

#include "core/codeplug/channel_codec.h"
#include "core/formats/yaml_config.h"

#include <QFileInfo>

#include <algorithm>

#include <vector>

namespace velor::cli {

namespace {

// What a text file holds: the whole configuration, only the channel list, or a repeater directory.
enum class Content { Configuration, Channels, Directory };

// A text format of export and import, chosen by the extension of the text file (or --format).
struct TextFormat {
    QString name;           // for --format
    QStringList extensions; // lower case, without the dot
    Content content;
};

const std::vector<TextFormat> &TextFormats() {
    static const std::vector<TextFormat> formats{
        {QStringLiteral("yaml"), {QStringLiteral("yaml"), QStringLiteral("yml")}, Content::Configuration},
        {QStringLiteral("csv"), {QStringLiteral("csv")}, Content::Channels},
        {QStringLiteral("json"), {QStringLiteral("json")}, Content::Directory},
    };
    return formats;
}

const TextFormat *FormatNamed(const QString &name) {
    for (const TextFormat &format : TextFormats())
        if (format.name == name.toLower())
            return &format;
    return nullptr;
}

const TextFormat *FormatOf(const QString &path) {
    const QString extension = QFileInfo(path).suffix().toLower();
    for (const TextFormat &format : TextFormats())
        if (format.extensions.contains(extension))
            return &format;
    return nullptr;
}

// The extensions export writes, or (`reading`) import reads.
QString KnownExtensions(bool reading) {
    QStringList all;
    for (const TextFormat &format : TextFormats())
        if (reading || format.content != Content::Directory)
            for (const QString &extension : format.extensions)
                all << QLatin1Char('.') + extension;
    return all.join(QStringLiteral(", "));
}

// The warnings of a configuration text printed in full; the count for the rest.
constexpr qsizetype kWarningsShown = 20;

QString UnknownFormat(const QString &path, bool reading) {
    return QStringLiteral("%1: unknown text format; the extension must be one of %2")
        .arg(path, KnownExtensions(reading));
}

int ImportConfiguration(const QString &source, const QString &output) {
    const std::optional<QByteArray> read = ReadInputFile(source, kMaxYamlSize + 1);
    if (!read)
        return kExitFailure;
    const QByteArray &text = *read;
    if (text.size() > kMaxYamlSize) {
        Err(source + QStringLiteral(": the file is larger than %1 bytes").arg(kMaxYamlSize));
        return kExitFailure;
    }
    // "CONFIG.yaml:12: channels[3].rx: ..." as compilers and editors show a place in a file.
    const auto placed = [&source](const QString &text) {
        return source +
               (!text.isEmpty() && text.front().isDigit() ? QStringLiteral(":") : QStringLiteral(": ")) +
               text;
    };
    const YamlImport result = ImportYaml(text);
    if (!result.image) {
        Err(placed(result.ErrorText()));
        return kExitFailure;
    }
    // What the radio will not take as written is kept, and named.
    for (qsizetype i = 0; i < std::min(result.warnings.size(), kWarningsShown); ++i) {
        const YamlNote &note = result.warnings[i];
        Err(placed(YamlNote{note.line, note.path, QStringLiteral("warning: ") + note.message}.Text()));
    }
    if (result.warnings.size() > kWarningsShown)
        Err(source + QStringLiteral(": … and %1 more warnings").arg(result.warnings.size() - kWarningsShown));
    return SaveImageFile(output, *result.image) ? kExitOk : kExitFailure;
}

} // namespace

int RunExport(const QStringList &args) {
    QCommandLineParser parser;
    const QCommandLineOption output(
        {QStringLiteral("o"), QStringLiteral("output")},
        QStringLiteral("Text to write; its extension chooses the format (- for standard output)."),
        QStringLiteral("FILE"));
    const QCommandLineOption formatOption(QStringLiteral("format"),
                                          QStringLiteral("yaml (the whole configuration) or csv (the "
                                                         "channels), whatever the output's name."),
                                          QStringLiteral("F"));
    parser.addOptions({output, formatOption});
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("Data file (*.dat)."));
    const QString usage = QStringLiteral("velor-t3-cli export FILE -o CONFIG.yaml|CHANNELS.csv [--format F]");
    if (auto exit = Parse(parser, args, usage, 1, {output}))
        return *exit;
    const QString target = parser.value(output);
    const TextFormat *format = nullptr;
    if (parser.isSet(formatOption)) {
        format = FormatNamed(parser.value(formatOption));
        if (!format || format->content == Content::Directory)
            return UsageError(usage, QStringLiteral("--format is yaml or csv"));
    } else {
        format = FormatOf(target);
        if (format && format->content == Content::Directory)
            return UsageError(
                usage, QStringLiteral("%1: a repeater directory is read by import, not written").arg(target));
        if (!format)
            return UsageError(usage, target == QLatin1String("-")
                                         ? QStringLiteral("standard output needs --format yaml or csv")
                                         : UnknownFormat(target, false));
    }
    const auto image = LoadImageFile(parser.positionalArguments().at(0));
    if (!image)
        return kExitFailure;
    if (format->content == Content::Channels)
        return ExportChannelsCsvFile(*image, target);
    return WriteRaw(target, ExportYaml(*image)) ? kExitOk : kExitFailure;
}

int RunImport(const QStringList &args) {
    QCommandLineParser parser;
    const QCommandLineOption output({QStringLiteral("o"), QStringLiteral("output")},
                                    QStringLiteral("Data file to write."), QStringLiteral("FILE"));
    const QCommandLineOption base(
        QStringLiteral("base"),
        QStringLiteral("Channel list or directory: the data file giving every other "
                       "setting, the band limits and the channels kept (default: a "
                       "new image)."),
        QStringLiteral("FILE"));
    const QCommandLineOption replace(
        QStringLiteral("replace"), QStringLiteral("Channel list only: empty the channels it does not list."));
    const QCommandLineOption bandA(
        QStringLiteral("band-a"),
        QStringLiteral("Channel list or directory, instead of --base: band A range of the new image: %1 "
                       "(default %2).")
            .arg(BandChoices(), BandName(kStartBand)),
        QStringLiteral("R"));
    const QCommandLineOption bandB(
        QStringLiteral("band-b"),
        QStringLiteral("Channel list or directory, instead of --base: band B range of the new "
                       "image (as band A)."),
        QStringLiteral("R"));
    const QCommandLineOption near(
        QStringLiteral("near"),
        QStringLiteral("Directory: nearest first from here: LAT,LON in decimal degrees (south and west "
                       "negative) or a Maidenhead locator of 4, 6 or 8 characters."),
        QStringLiteral("PLACE"));
    const QCommandLineOption radius(
        QStringLiteral("radius"),
        QStringLiteral("Directory, with --near: only repeaters at most KM km away "
                       "(great-circle distance)."),
        QStringLiteral("KM"));
    const QCommandLineOption limit(QStringLiteral("limit"),
                                   QStringLiteral("Directory: import at most N repeaters."),
                                   QStringLiteral("N"));
    const QCommandLineOption openOnly(QStringLiteral("open-only"),
                                      QStringLiteral("Directory: leave out repeaters listed as closed or "
                                                     "private."));
    const QCommandLineOption at(
        QStringLiteral("at"),
        QStringLiteral("Directory: the free channels from channel N (1-128) on take the "
                       "repeaters (default: from the first free channel)."),
        QStringLiteral("N"));
    parser.addOptions({output, base, bandA, bandB, replace, near, radius, limit, openOnly, at});
    parser.setApplicationDescription(QStringLiteral(
        "Rows of a channel list that do not fit are skipped and named on stderr; the data file is "
        "written with the others and the exit status is 3.\n"
        "A repeater directory (the directory's JSON export, *.json, or a channel list given with any "
        "directory option) fills free channels with the repeaters on the air, nearest first; those equal "
        "to a channel already there are skipped. Exit status 3 when some that matched did not fit, were "
        "outside the bands or could not be stored; the counts go to stderr."));
    parser.addPositionalArgument(
        QStringLiteral("TEXT"),
        QStringLiteral("Configuration text (.yaml), channel list (.csv) or repeater directory (.json)."));
    const QString usage =
        QStringLiteral("velor-t3-cli import CONFIG.yaml|CHANNELS.csv [--base FILE | --band-a R "
                       "--band-b R] [--replace] -o FILE\n"
                       "       velor-t3-cli import DIRECTORY.json [--base FILE | --band-a R --band-b R] "
                       "[--near LAT,LON | --near LOCATOR] [--radius KM] [--limit N] [--open-only] [--at N] "
                       "-o FILE");
    if (auto exit = Parse(parser, args, usage, 1, {output}))
        return *exit;
    const QString source = parser.positionalArguments().at(0);
    const bool directoryOptions = parser.isSet(near) || parser.isSet(radius) || parser.isSet(limit) ||
                                  parser.isSet(openOnly) || parser.isSet(at);
    const TextFormat *format = FormatOf(source);
    // With a directory option the content decides between the directory's JSON and a channel CSV.
    const bool directory = (format && format->content == Content::Directory) ||
                           (directoryOptions && (!format || format->content == Content::Channels));
    if (!format && !directory)
        return UsageError(usage, UnknownFormat(source, true));
    const bool bandsGiven = parser.isSet(bandA) || parser.isSet(bandB);
    if (!directory && format->content == Content::Configuration) {
        if (parser.isSet(base) || parser.isSet(replace) || bandsGiven)
            return UsageError(usage,
                              QStringLiteral("--base, --band-a, --band-b and --replace are for a channel "
                                             "list (.csv); a configuration text holds every setting"));
        if (directoryOptions)
            return UsageError(usage,
                              QStringLiteral("--near, --radius, --limit, --open-only and --at are for a "
                                             "repeater directory (.json or .csv)"));
        return ImportConfiguration(source, parser.value(output));
    }
    if (parser.isSet(base) && bandsGiven)
        return UsageError(usage,
                          QStringLiteral("--band-a and --band-b give the bands of a new image; with --base "
                                         "the base data file gives them"));

    DirectoryChoice choice;
    if (directory) {
        if (parser.isSet(replace))
            return UsageError(usage, QStringLiteral("--replace is for a channel list; a repeater directory "
                                                    "only fills free channels"));
        if (parser.isSet(near)) {
            choice.near = ParseGeoPoint(parser.value(near));
            if (!choice.near)
                return UsageError(usage,
                                  QStringLiteral("--near is LAT,LON in decimal degrees (-90 to 90, -180 "
                                                 "to 180) or a Maidenhead locator such as FN42 or "
                                                 "FN42ki"));
        }
        if (parser.isSet(radius)) {
            bool ok = false;
            const double km = parser.value(radius).toDouble(&ok);
            if (!ok || !(km > 0) || km > 40075)
                return UsageError(usage, QStringLiteral("--radius is a number of km above 0"));
            if (!choice.near)
                return UsageError(usage,
                                  QStringLiteral("--radius needs --near: the place it is measured from"));
            choice.radiusKm = km;
        }
        if (parser.isSet(limit)) {
            bool ok = false;
            choice.limit = parser.value(limit).toInt(&ok);
            if (!ok || choice.limit < 1)
                return UsageError(usage, QStringLiteral("--limit is a number of repeaters from 1 on"));
        }
        int exit = kExitOk;
        if (!ChannelNumberOption(parser, at, choice.firstChannel, usage, exit))
            return exit;
        choice.openOnly = parser.isSet(openOnly);
    }

    int exit = kExitOk;
    const std::optional<CsvBase> starting = StartingImage(parser, base, bandA, bandB, usage, exit);
    if (!starting)
        return exit;
    const CsvBase &start = *starting;
    if (directory)
        return ImportDirectoryFile(source, start, choice, parser.value(output));
    return ImportChannelsCsvFile(source, start, parser.isSet(replace), parser.value(output));
}

} // namespace velor::cli
