#include "cli/cli_common.h"

namespace velor::cli {

namespace {
QCommandLineOption OutputOption(const QString &what) {
    return QCommandLineOption({QStringLiteral("o"), QStringLiteral("output")}, what, QStringLiteral("FILE"));
}
} // namespace

int RunEncode(const QStringList &args) {
    QCommandLineParser parser;
    const QCommandLineOption output = OutputOption(QStringLiteral("Data file to write."));
    parser.addOption(output);
    parser.addPositionalArgument(QStringLiteral("IMAGE"), QStringLiteral("Raw 4096-byte image."));
    const QString usage = QStringLiteral("velor-t3-cli encode IMAGE -o FILE");
    if (auto exit = Parse(parser, args, usage, 1, {output}))
        return *exit;
    const QString path = parser.positionalArguments().at(0);
    const std::optional<QByteArray> raw = ReadInputFile(path, kImageSize + 1);
    if (!raw)
        return kExitFailure;
    MemoryImage image;
    if (!image.Assign(*raw)) {
        Err(path + QStringLiteral(": an image must be exactly 4096 bytes"));
        return kExitFailure;
    }
    return SaveImageFile(parser.value(output), image) ? kExitOk : kExitFailure;
}

int RunDecode(const QStringList &args) {
    QCommandLineParser parser;
    const QCommandLineOption output = OutputOption(QStringLiteral("Raw image file to write."));
    parser.addOption(output);
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("Data file (*.dat)."));
    const QString usage = QStringLiteral("velor-t3-cli decode FILE -o IMAGE");
    if (auto exit = Parse(parser, args, usage, 1, {output}))
        return *exit;
    const auto image = LoadImageFile(parser.positionalArguments().at(0));
    if (!image)
        return kExitFailure;
    return WriteRaw(parser.value(output), image->ToByteArray()) ? kExitOk : kExitFailure;
}

} // namespace velor::cli
