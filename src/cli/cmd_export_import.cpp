#include "cli/cli_common.h"

#include "core/formats/yaml_config.h"

#include <QFile>
#include <QFileInfo>

#include <functional>
#include <vector>

namespace velor::cli {

namespace {

// What reading a configuration text gave: the image, or the reason with the place in the text
// ("LINE: PATH: MESSAGE").
struct TextImport {
    std::optional<MemoryImage> image;
    QString error;
};

// A text format of the whole configuration, chosen by the extension of the text file.
struct TextFormat {
    QStringList extensions; // lower case, without the dot
    std::function<QByteArray(const MemoryImage &)> write;
    std::function<TextImport(const QByteArray &)> read;
};

const std::vector<TextFormat> &TextFormats() {
    static const std::vector<TextFormat> formats{
        {{QStringLiteral("yaml"), QStringLiteral("yml")},
         ExportYaml,
         [](const QByteArray &text) {
             const YamlImport result = ImportYaml(text);
             return TextImport{result.image, result.ErrorText()};
         }},
    };
    return formats;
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

// Parses `COMMAND INPUT -o OUTPUT`; nullopt when the command should run.
std::optional<int> ParseInOut(QCommandLineParser &parser, const QStringList &args, const QString &usage,
                              const QString &input, const QString &inputHelp, const QString &outputHelp) {
    const QCommandLineOption output({QStringLiteral("o"), QStringLiteral("output")}, outputHelp,
                                    QStringLiteral("FILE"));
    parser.addOption(output);
    parser.addPositionalArgument(input, inputHelp);
    if (auto exit = Parse(parser, args, usage, 1))
        return exit;
    if (!parser.isSet(output)) {
        Err(QStringLiteral("usage: ") + usage);
        return kExitUsage;
    }
    return std::nullopt;
}

} // namespace

int RunExport(const QStringList &args) {
    QCommandLineParser parser;
    const QString usage = QStringLiteral("velor-t3-cli export FILE -o CONFIG.yaml");
    if (auto exit =
            ParseInOut(parser, args, usage, QStringLiteral("FILE"), QStringLiteral("Data file (*.dat)."),
                       QStringLiteral("Configuration text to write; its extension chooses the format.")))
        return *exit;
    const QString target = parser.value(QStringLiteral("o"));
    const TextFormat *format = FormatOf(target);
    if (!format) {
        Err(QStringLiteral("%1: unknown text format; the extension must be one of %2")
                .arg(target, KnownExtensions()));
        Err(QStringLiteral("usage: ") + usage);
        return kExitUsage;
    }
    const auto image = LoadImageFile(parser.positionalArguments().at(0));
    if (!image)
        return kExitFailure;
    return WriteRaw(target, format->write(*image)) ? kExitOk : kExitFailure;
}

int RunImport(const QStringList &args) {
    QCommandLineParser parser;
    const QString usage = QStringLiteral("velor-t3-cli import CONFIG.yaml -o FILE");
    if (auto exit = ParseInOut(parser, args, usage, QStringLiteral("CONFIG"),
                               QStringLiteral("Configuration text; its extension tells the format."),
                               QStringLiteral("Data file to write.")))
        return *exit;
    const QString source = parser.positionalArguments().at(0);
    const TextFormat *format = FormatOf(source);
    if (!format) {
        Err(QStringLiteral("%1: unknown text format; the extension must be one of %2")
                .arg(source, KnownExtensions()));
        Err(QStringLiteral("usage: ") + usage);
        return kExitUsage;
    }
    QFile file(source);
    if (!file.open(QIODevice::ReadOnly)) {
        Err(source + QStringLiteral(": ") + file.errorString());
        return kExitFailure;
    }
    const QByteArray text = file.read(kMaxYamlSize + 1);
    if (text.size() > kMaxYamlSize) {
        Err(source + QStringLiteral(": the file is larger than %1 bytes").arg(kMaxYamlSize));
        return kExitFailure;
    }
    const TextImport result = format->read(text);
    if (!result.image) {
        // "CONFIG.yaml:12: channels[3].rx: ..." as compilers and editors show a place in a file.
        Err(source +
            (!result.error.isEmpty() && result.error.front().isDigit() ? QStringLiteral(":")
                                                                       : QStringLiteral(": ")) +
            result.error);
        return kExitFailure;
    }
    return SaveImageFile(parser.value(QStringLiteral("o")), *result.image) ? kExitOk : kExitFailure;
}

} // namespace velor::cli
