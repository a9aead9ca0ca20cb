#include "cli/cli_common.h"

#include "core/codeplug/channel.h"
#include "core/codeplug/model_row.h"
#include "core/codeplug/options.h"

namespace velor::cli {

int RunDump(const QStringList &args) {
    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("Data file (*.dat)."));
    if (auto exit = Parse(parser, args, QStringLiteral("velor-t3-cli dump FILE"), 1))
        return *exit;
    const auto image = LoadImageFile(parser.positionalArguments().at(0));
    if (!image)
        return kExitFailure;
    for (int row = 0; row < kImageSize / kRowSize; ++row) {
        QString line = QStringLiteral("%1:").arg(row * kRowSize, 3, 16, QLatin1Char('0')).toUpper();
        for (int c = 0; c < kRowSize; ++c)
            line +=
                QStringLiteral(" %1").arg((*image)[row * kRowSize + c], 2, 16, QLatin1Char('0')).toUpper();
        Out(line);
    }
    return kExitOk;
}

int RunInfo(const QStringList &args) {
    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("Data file (*.dat)."));
    if (auto exit = Parse(parser, args, QStringLiteral("velor-t3-cli info FILE"), 1))
        return *exit;
    const auto image = LoadImageFile(parser.positionalArguments().at(0));
    if (!image)
        return kExitFailure;

    Out(QStringLiteral("Model: %1").arg(ModelIdentifier(*image)));
    const ModelRow model = ModelRow::Load(*image);
    for (int k = 0; k < 2; ++k) {
        const std::optional<int> lo = model.limits[static_cast<size_t>(2 * k)].Mhz();
        const std::optional<int> hi = model.limits[static_cast<size_t>(2 * k + 1)].Mhz();
        const QString name = k == 0 ? QStringLiteral("A") : QStringLiteral("B");
        if (!lo || !hi || *lo >= *hi)
            Out(QStringLiteral("Band %1: invalid limits (the radio falls back to %2 MHz)")
                    .arg(name, BandName(kStartBand)));
        else
            Out(QStringLiteral("Band %1: %2-%3 MHz").arg(name).arg(*lo).arg(*hi));
    }
    int used = 0;
    for (int c = 1; c <= kChannelCount; ++c)
        used += Channel::Load(*image, c).inUse ? 1 : 0;
    Out(QStringLiteral("Channels in use: %1").arg(used));
    QString message = Options::Load(*image).PowerOnMessageText();
    for (QChar &c : message)
        if (c.unicode() < 0x20 || c.unicode() >= 0x7F)
            c = QLatin1Char(' ');
    Out(QStringLiteral("Power-on message: %1").arg(message));
    return kExitOk;
}

} // namespace velor::cli
