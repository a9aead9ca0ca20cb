#include "cli/cli_common.h"

#include "core/config/settings.h"

namespace velor::cli {

int RunNew(const QStringList &args) {
    QCommandLineParser parser;
    const QCommandLineOption bandA(QStringLiteral("band-a"),
                                   QStringLiteral("Band A range: %1.").arg(BandChoices()),
                                   QStringLiteral("R"), BandName(kStartBand));
    const QCommandLineOption bandB(QStringLiteral("band-b"), QStringLiteral("Band B range (as band A)."),
                                   QStringLiteral("R"), BandName(kStartBand));
    const QCommandLineOption output({QStringLiteral("o"), QStringLiteral("output")},
                                    QStringLiteral("Data file to write."), QStringLiteral("FILE"));
    parser.addOptions({bandA, bandB, output});
    const QString usage = QStringLiteral("velor-t3-cli new [--band-a R] [--band-b R] -o FILE");
    if (auto exit = Parse(parser, args, usage, 0, {output}))
        return *exit;
    const auto a = ParseBand(parser.value(bandA));
    const auto b = ParseBand(parser.value(bandB));
    if (!a || !b)
        return UsageError(usage, QStringLiteral("band ranges are ") + BandChoices());
    Codeplug plug;
    plug.defaultPin = SettingsStore().ReadDefaultPin();
    plug.bands.lower = {static_cast<int16_t>(a->lower), static_cast<int16_t>(b->lower)};
    plug.bands.upper = {static_cast<int16_t>(a->upper), static_cast<int16_t>(b->upper)};
    NewImage(plug);
    return SaveImageFile(parser.value(output), plug.image) ? kExitOk : kExitFailure;
}

} // namespace velor::cli
