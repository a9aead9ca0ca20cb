#include "cli/cli_common.h"

#include "core/config/settings.h"

namespace velor::cli {

namespace {
// The file formats of export and import, picked by the file name's extension.
enum class Format { Unknown, ChannelsCsv };

Format FormatOf(const QString &path) {
    if (path == QLatin1String("-") || path.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive))
        return Format::ChannelsCsv;
    return Format::Unknown;
}

const QString kFormats = QStringLiteral("the extension picks the format: .csv for the channel list");
} // namespace

int RunExport(const QStringList &args) {
    QCommandLineParser parser;
    const QCommandLineOption output({QStringLiteral("o"), QStringLiteral("output")},
                                    QStringLiteral("File to write: CHANNELS.csv, or - for standard output."),
                                    QStringLiteral("FILE"));
    parser.addOption(output);
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("Data file (*.dat)."));
    const QString usage = QStringLiteral("velor-t3-cli export FILE -o CHANNELS.csv");
    if (auto exit = Parse(parser, args, usage, 1, {output}))
        return *exit;
    const QString target = parser.value(output);
    if (FormatOf(target) == Format::Unknown)
        return UsageError(usage, QStringLiteral("%1: %2").arg(target, kFormats));
    const auto image = LoadImageFile(parser.positionalArguments().at(0));
    if (!image)
        return kExitFailure;
    return ExportChannelsCsvFile(*image, target);
}

int RunImport(const QStringList &args) {
    QCommandLineParser parser;
    const QCommandLineOption output({QStringLiteral("o"), QStringLiteral("output")},
                                    QStringLiteral("Data file to write."), QStringLiteral("FILE"));
    const QCommandLineOption base(QStringLiteral("base"),
                                  QStringLiteral("Data file giving every other setting and the band limits "
                                                 "(default: a new default image)."),
                                  QStringLiteral("FILE"));
    const QCommandLineOption replace(QStringLiteral("replace"),
                                     QStringLiteral("Empty the channels the file does not list."));
    parser.addOptions({output, base, replace});
    parser.addPositionalArgument(QStringLiteral("CHANNELS.csv"), QStringLiteral("Channel list to read."));
    const QString usage =
        QStringLiteral("velor-t3-cli import CHANNELS.csv [--base FILE] [--replace] -o FILE");
    if (auto exit = Parse(parser, args, usage, 1, {output}))
        return *exit;
    const QString source = parser.positionalArguments().at(0);
    if (FormatOf(source) != Format::ChannelsCsv || source == QLatin1String("-"))
        return UsageError(usage, QStringLiteral("%1: %2").arg(source, kFormats));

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
