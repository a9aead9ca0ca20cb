#include "cli/cli_common.h"

#include "core/config/settings.h"
#include "core/formats/yaml_config.h"

#include <QFile>
#include <QFileInfo>

namespace velor::cli {

namespace {

// The file formats of export and import, picked by the file name's extension: the channel list as
// CSV, or the whole configuration as YAML text. "-" (standard output) takes the channel list.
enum class Format { Unknown, ChannelsCsv, ConfigYaml };

Format FormatOf(const QString &path) {
    if (path == QLatin1String("-"))
        return Format::ChannelsCsv;
    const QString extension = QFileInfo(path).suffix().toLower();
    if (extension == QLatin1String("csv"))
        return Format::ChannelsCsv;
    if (extension == QLatin1String("yaml") || extension == QLatin1String("yml"))
        return Format::ConfigYaml;
    return Format::Unknown;
}

const QString kFormats = QStringLiteral(
    "unknown text format; the extension picks the format: .csv for the channel list, .yaml or .yml for the "
    "whole configuration");

// Reads a configuration text into an image; prints the place and the reason ("FILE:LINE: PATH: ...")
// when it is refused.
std::optional<MemoryImage> ReadConfigYaml(const QString &source) {
    QFile file(source);
    if (!file.open(QIODevice::ReadOnly)) {
        Err(source + QStringLiteral(": ") + file.errorString());
        return std::nullopt;
    }
    const QByteArray text = file.read(kMaxYamlSize + 1);
    if (text.size() > kMaxYamlSize) {
        Err(source + QStringLiteral(": the file is larger than %1 bytes").arg(kMaxYamlSize));
        return std::nullopt;
    }
    const YamlImport result = ImportYaml(text);
    if (!result.image) {
        const QString error = result.ErrorText();
        // "CONFIG.yaml:12: channels[3].rx: ..." as compilers and editors show a place in a file.
        Err(source +
            (!error.isEmpty() && error.front().isDigit() ? QStringLiteral(":") : QStringLiteral(": ")) +
            error);
        return std::nullopt;
    }
    return result.image;
}

} // namespace

int RunExport(const QStringList &args) {
    QCommandLineParser parser;
    const QCommandLineOption output({QStringLiteral("o"), QStringLiteral("output")},
                                    QStringLiteral("File to write: CHANNELS.csv (or - for standard output) "
                                                   "or CONFIG.yaml; the extension chooses the format."),
                                    QStringLiteral("FILE"));
    parser.addOption(output);
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("Data file (*.dat)."));
    const QString usage = QStringLiteral("velor-t3-cli export FILE -o CHANNELS.csv|CONFIG.yaml");
    if (auto exit = Parse(parser, args, usage, 1, {output}))
        return *exit;
    const QString target = parser.value(output);
    const Format format = FormatOf(target);
    if (format == Format::Unknown)
        return UsageError(usage, QStringLiteral("%1: %2").arg(target, kFormats));
    const auto image = LoadImageFile(parser.positionalArguments().at(0));
    if (!image)
        return kExitFailure;
    if (format == Format::ConfigYaml)
        return WriteRaw(target, ExportYaml(*image)) ? kExitOk : kExitFailure;
    return ExportChannelsCsvFile(*image, target);
}

int RunImport(const QStringList &args) {
    QCommandLineParser parser;
    const QCommandLineOption output({QStringLiteral("o"), QStringLiteral("output")},
                                    QStringLiteral("Data file to write."), QStringLiteral("FILE"));
    const QCommandLineOption base(
        QStringLiteral("base"),
        QStringLiteral("For a channel list: the data file giving every other "
                       "setting and the band limits (default: a new default image)."),
        QStringLiteral("FILE"));
    const QCommandLineOption replace(
        QStringLiteral("replace"),
        QStringLiteral("For a channel list: empty the channels it does not list."));
    parser.addOptions({output, base, replace});
    parser.addPositionalArgument(
        QStringLiteral("INPUT"),
        QStringLiteral("CHANNELS.csv or CONFIG.yaml; the extension tells the format."));
    const QString usage =
        QStringLiteral("velor-t3-cli import CHANNELS.csv [--base FILE] [--replace] -o FILE | "
                       "velor-t3-cli import CONFIG.yaml -o FILE");
    if (auto exit = Parse(parser, args, usage, 1, {output}))
        return *exit;
    const QString source = parser.positionalArguments().at(0);
    const Format format = source == QLatin1String("-") ? Format::Unknown : FormatOf(source);
    if (format == Format::Unknown)
        return UsageError(usage, QStringLiteral("%1: %2").arg(source, kFormats));

    if (format == Format::ConfigYaml) {
        // The text holds every byte of the configuration: there is nothing to take from a base.
        if (parser.isSet(base) || parser.isSet(replace))
            return UsageError(usage, QStringLiteral("--base and --replace go with a channel list only"));
        const auto image = ReadConfigYaml(source);
        if (!image)
            return kExitFailure;
        return SaveImageFile(parser.value(output), *image) ? kExitOk : kExitFailure;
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
