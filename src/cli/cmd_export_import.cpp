#include "cli/cli_common.h"

#include "core/config/settings.h"
#include "core/formats/yaml_config.h"

#include <QFileInfo>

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
    const YamlImport result = ImportYaml(text);
    if (!result.image) {
        // "CONFIG.yaml:12: channels[3].rx: ..." as compilers and editors show a place in a file.
        const QString error = result.ErrorText();
        Err(source +
            (!error.isEmpty() && error.front().isDigit() ? QStringLiteral(":") : QStringLiteral(": ")) +
            error);
        return kExitFailure;
    }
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
    parser.addOptions({output, base, replace});
    parser.addPositionalArgument(QStringLiteral("TEXT"),
                                 QStringLiteral("Configuration text (.yaml) or channel list (.csv)."));
    const QString usage =
        QStringLiteral("velor-t3-cli import CONFIG.yaml|CHANNELS.csv [--base FILE] [--replace] -o FILE");
    if (auto exit = Parse(parser, args, usage, 1, {output}))
        return *exit;
    const QString source = parser.positionalArguments().at(0);
    const TextFormat *format = FormatOf(source);
    if (!format)
        return UsageError(usage, UnknownFormat(source));
    if (format->content == Content::Configuration) {
        if (parser.isSet(base) || parser.isSet(replace))
            return UsageError(usage, QStringLiteral("--base and --replace are for a channel list (.csv); a "
                                                    "configuration text holds every setting"));
        return ImportConfiguration(source, parser.value(output));
    }

    MemoryImage start;
    if (parser.isSet(base)) {
        const auto loaded = LoadImageFile(parser.value(base));
        if (!loaded)
            return kExitFailure;
        start = *loaded;
    } else {
        Codeplug plug;
        plug.defaultPin = SettingsStore().ReadDefaultPin();
        NewImage(plug);
        start = plug.image;
    }
    return ImportChannelsCsvFile(source, start, parser.isSet(replace), parser.value(output));
}

} // namespace velor::cli
