#include "cli/cli_common.h"

#include "core/formats/yaml_config.h"

#include <QFileInfo>

#include <algorithm>

#include <vector>

namespace velor::cli {

namespace {

// What a text file holds: the whole configuration, or only the channel list.
enum class Content { Configuration, Channels };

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

QString KnownExtensions() {
    QStringList all;
    for (const TextFormat &format : TextFormats())
        for (const QString &extension : format.extensions)
            all << QLatin1Char('.') + extension;
    return all.join(QStringLiteral(", "));
}

// The warnings of a configuration text printed in full; the count for the rest.
constexpr qsizetype kWarningsShown = 20;

QString UnknownFormat(const QString &path) {
    return QStringLiteral("%1: unknown text format; the extension must be one of %2")
        .arg(path, KnownExtensions());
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
        if (!format)
            return UsageError(usage, QStringLiteral("--format is yaml or csv"));
    } else {
        format = FormatOf(target);
        if (!format)
            return UsageError(usage, target == QLatin1String("-")
                                         ? QStringLiteral("standard output needs --format yaml or csv")
                                         : UnknownFormat(target));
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
    const QCommandLineOption base(QStringLiteral("base"),
                                  QStringLiteral("Channel list only: the data file giving every other "
                                                 "setting and the band limits (default: a new image)."),
                                  QStringLiteral("FILE"));
    const QCommandLineOption replace(
        QStringLiteral("replace"), QStringLiteral("Channel list only: empty the channels it does not list."));
    const QCommandLineOption bandA(
        QStringLiteral("band-a"),
        QStringLiteral("Channel list only, instead of --base: band A range of the new "
                       "image: 144-146, 136-174, 430-440 or 400-480 (default "
                       "144-146)."),
        QStringLiteral("R"));
    const QCommandLineOption bandB(
        QStringLiteral("band-b"),
        QStringLiteral("Channel list only, instead of --base: band B range of the new "
                       "image (as band A)."),
        QStringLiteral("R"));
    parser.addOptions({output, base, bandA, bandB, replace});
    parser.setApplicationDescription(QStringLiteral(
        "Rows of a channel list that do not fit are skipped and named on stderr; the data file is "
        "written with the others and the exit status is 3."));
    parser.addPositionalArgument(QStringLiteral("TEXT"),
                                 QStringLiteral("Configuration text (.yaml) or channel list (.csv)."));
    const QString usage =
        QStringLiteral("velor-t3-cli import CONFIG.yaml|CHANNELS.csv [--base FILE | --band-a R "
                       "--band-b R] [--replace] -o FILE");
    if (auto exit = Parse(parser, args, usage, 1, {output}))
        return *exit;
    const QString source = parser.positionalArguments().at(0);
    const TextFormat *format = FormatOf(source);
    if (!format)
        return UsageError(usage, UnknownFormat(source));
    const bool bandsGiven = parser.isSet(bandA) || parser.isSet(bandB);
    if (format->content == Content::Configuration) {
        if (parser.isSet(base) || parser.isSet(replace) || bandsGiven)
            return UsageError(usage,
                              QStringLiteral("--base, --band-a, --band-b and --replace are for a channel "
                                             "list (.csv); a configuration text holds every setting"));
        return ImportConfiguration(source, parser.value(output));
    }
    if (parser.isSet(base) && bandsGiven)
        return UsageError(usage,
                          QStringLiteral("--band-a and --band-b give the bands of a new image; with --base "
                                         "the base data file gives them"));

    CsvBase start;
    if (parser.isSet(base)) {
        start.file = parser.value(base);
        const auto loaded = LoadImageFile(start.file);
        if (!loaded)
            return kExitFailure;
        start.image = *loaded;
    } else {
        const auto a = ParseBand(parser.isSet(bandA) ? parser.value(bandA) : QStringLiteral("144-146"));
        const auto b = ParseBand(parser.isSet(bandB) ? parser.value(bandB) : QStringLiteral("144-146"));
        if (!a || !b)
            return UsageError(usage, QStringLiteral("band ranges are 144-146, 136-174, 430-440 or 400-480"));
        start.image = NewImageFor(*a, *b);
        start.bandsGiven = bandsGiven;
    }
    return ImportChannelsCsvFile(source, start, parser.isSet(replace), parser.value(output));
}

} // namespace velor::cli
