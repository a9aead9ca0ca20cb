#include "cli/cli_common.h"

#include "core/codeplug/item_compare.h"
#include "core/formats/yaml_config.h"
#include "core/i18n/tr.h"

#include <QFileInfo>

namespace velor::cli {

namespace {

// A configuration to compare: a configuration text by its extension (.yaml, .yml), otherwise a data
// file. Prints why it cannot be read.
std::optional<MemoryImage> LoadConfiguration(const QString &path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix != QLatin1String("yaml") && suffix != QLatin1String("yml"))
        return LoadImageFile(path);
    const std::optional<QByteArray> text = ReadInputFile(path, kMaxYamlSize + 1);
    if (!text)
        return std::nullopt;
    if (text->size() > kMaxYamlSize) {
        Err(path + QStringLiteral(": the file is larger than %1 bytes").arg(kMaxYamlSize));
        return std::nullopt;
    }
    const YamlImport result = ImportYaml(*text);
    if (!result.image) {
        const QString error = result.ErrorText();
        Err(path +
            (!error.isEmpty() && error.front().isDigit() ? QStringLiteral(":") : QStringLiteral(": ")) +
            error);
        return std::nullopt;
    }
    return result.image;
}

} // namespace

int RunDiff(const QStringList &args) {
    QCommandLineParser parser;
    const QCommandLineOption allBytes{QStringLiteral("all-bytes"),
                                      QStringLiteral("Add a hex listing of the 16-byte rows that differ.")};
    parser.addOption(allBytes);
    parser.addPositionalArgument(QStringLiteral("A"),
                                 QStringLiteral("Data file (*.dat) or configuration text (.yaml)."));
    parser.addPositionalArgument(QStringLiteral("B"),
                                 QStringLiteral("Data file (*.dat) or configuration text (.yaml)."));
    const QString usage = QStringLiteral("velor-t3-cli diff A B [--all-bytes]");
    if (auto exit = Parse(parser, args, usage, 2))
        return *exit;
    const QStringList files = parser.positionalArguments();
    const std::optional<MemoryImage> a = LoadConfiguration(files.at(0));
    if (!a)
        return kExitUsage;
    const std::optional<MemoryImage> b = LoadConfiguration(files.at(1));
    if (!b)
        return kExitUsage;
    const std::vector<ItemDifference> differences = CompareItems(*a, *b);
    for (const ItemDifference &d : differences)
        Out(ItemLine(d, kEnglish));
    if (parser.isSet(allBytes) && !(*a == *b)) {
        Out(QString());
        Out(QStringLiteral("Rows that differ (< %1, > %2; * marks a differing byte):")
                .arg(files.at(0), files.at(1)));
        for (const QString &line : HexRowDiff(*a, *b))
            Out(line);
    }
    return *a == *b ? kExitOk : kExitFailure;
}

} // namespace velor::cli
