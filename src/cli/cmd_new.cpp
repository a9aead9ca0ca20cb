#include "cli/cli_common.h"

#include "core/config/settings.h"
#include "core/document/document.h"

namespace velor::cli {

MemoryImage NewImageFor(BandModel bandA, BandModel bandB) {
    Document document;
    document.SetDefaultPin(SettingsStore().ReadDefaultPin());
    BandLimits bands;
    bands.lower = {static_cast<int16_t>(bandA.lower), static_cast<int16_t>(bandB.lower)};
    bands.upper = {static_cast<int16_t>(bandA.upper), static_cast<int16_t>(bandB.upper)};
    document.New(bands);
    return document.Image();
}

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
    return SaveImageFile(parser.value(output), NewImageFor(*a, *b)) ? kExitOk : kExitFailure;
}

} // namespace velor::cli
