#include "cli/cli_common.h"

#include "core/codeplug/channel_sets.h"
#include "core/i18n/tr.h"

namespace velor::cli {

int RunStock(const QStringList &args) {
    QCommandLineParser parser;
    const QCommandLineOption output({QStringLiteral("o"), QStringLiteral("output")},
                                    QStringLiteral("Data file to write."), QStringLiteral("FILE"));
    const QCommandLineOption base(QStringLiteral("base"),
                                  QStringLiteral("Data file the set goes into: every other setting, the "
                                                 "band limits and the channels kept (default: a new image)."),
                                  QStringLiteral("FILE"));
    const QCommandLineOption bandA(QStringLiteral("band-a"),
                                   QStringLiteral("Instead of --base: band A range of the new image: %1 "
                                                  "(default %2).")
                                       .arg(BandChoices(), BandName(kStartBand)),
                                   QStringLiteral("R"));
    const QCommandLineOption bandB(
        QStringLiteral("band-b"),
        QStringLiteral("Instead of --base: band B range of the new image (as band A)."), QStringLiteral("R"));
    const QCommandLineOption at(QStringLiteral("at"),
                                QStringLiteral("The free channels from channel N (1-128) on take the set "
                                               "(default 1)."),
                                QStringLiteral("N"));
    const QCommandLineOption plan(QStringLiteral("plan"),
                                  QStringLiteral("Band plan of the calling frequencies: na, r1, r2, r3 "
                                                 "(default: the system's country)."),
                                  QStringLiteral("PLAN"));
    parser.addOptions({output, base, bandA, bandB, at, plan});
    parser.setApplicationDescription(
        QStringLiteral("Without KEY: the ready channel sets, one a line (KEY<TAB>description, N channels).\n"
                       "With KEY: the set goes into the free channels from --at on, never over a channel in "
                       "use; channels outside the radio's bands or without a free channel are left out and "
                       "named on stderr, and the exit status is 3."));
    parser.addPositionalArgument(QStringLiteral("KEY"), QStringLiteral("The set to put in."),
                                 QStringLiteral("[KEY]"));
    const QString usage =
        QStringLiteral("velor-t3-cli stock\n"
                       "       velor-t3-cli stock KEY [--base FILE | --band-a R --band-b R] "
                       "[--at N] [--plan PLAN] -o OUT");
    // Without a set key the command lists the sets.
    bool listing = true;
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString &a = args[i];
        if (a.startsWith(QLatin1Char('-'))) {
            const bool takesValue =
                !a.contains(QLatin1Char('=')) && a != QLatin1String("--help") && a != QLatin1String("-h");
            i += takesValue ? 1 : 0;
        } else {
            listing = false;
        }
    }
    if (auto exit = Parse(parser, args, usage, listing ? 0 : 1,
                          listing ? QList<QCommandLineOption>{} : QList<QCommandLineOption>{output}))
        return *exit;

    BandPlan chosen = SystemBandPlan();
    if (parser.isSet(plan)) {
        const auto p = PlanFromKey(parser.value(plan));
        if (!p)
            return UsageError(usage, QStringLiteral("--plan is na, r1, r2, r3 or none"));
        chosen = *p;
    }
    if (listing) {
        for (const ChannelSet &set : ChannelSets())
            Out(QStringLiteral("%1\t%2, %3 channels")
                    .arg(QLatin1String(set.key), set.description.In(kEnglish))
                    .arg(SetChannels(set, chosen).size()));
        return kExitOk;
    }
    const QString key = parser.positionalArguments().at(0);
    const ChannelSet *set = FindChannelSet(key);
    if (!set) {
        QStringList keys;
        for (const ChannelSet &s : ChannelSets())
            keys << QLatin1String(s.key);
        return UsageError(usage,
                          QStringLiteral("unknown set '%1': the sets are %2").arg(key, keys.join(", ")));
    }
    const bool bandsGiven = parser.isSet(bandA) || parser.isSet(bandB);
    if (parser.isSet(base) && bandsGiven)
        return UsageError(usage, QStringLiteral("--band-a and --band-b give the bands of a new image; with "
                                                "--base the base data file gives them"));
    int exit = kExitOk;
    int first = 1;
    if (!ChannelNumberOption(parser, at, first, usage, exit))
        return exit;
    const std::optional<CsvBase> starting = StartingImage(parser, base, bandA, bandB, usage, exit);
    if (!starting)
        return exit;
    const CsvBase &start = *starting;
    const std::vector<StockChannel> stock = SetChannels(*set, chosen);
    if (stock.empty())
        return UsageError(usage, QStringLiteral("the set '%1' needs a band plan: give --plan").arg(key));
    const BandLimits bands = JudgedBands(start, QStringLiteral("the set"));
    std::array<Channel, kChannelCount> channels{};
    for (int c = 1; c <= kChannelCount; ++c)
        channels[size_t(c - 1)] = Channel::Load(start.image, c);
    const SetPlacement placement = PlaceSet(channels, stock, first, bands);
    MemoryImage image = start.image;
    for (int c : placement.placed)
        placement.channels[size_t(c - 1)].Store(image, c);
    for (const SetPlacement::LeftOut &left : placement.leftOut)
        Err(QStringLiteral("%1: left out: %2").arg(key, left.why.Text(kEnglish)));
    QString counts = QStringLiteral("%1: %2 of %3 channels put in")
                         .arg(key)
                         .arg(placement.placed.size())
                         .arg(stock.size());
    if (!placement.placed.empty())
        counts += placement.placed.size() == 1 ? QStringLiteral(" (channel %1)").arg(placement.placed.front())
                                               : QStringLiteral(" (channels %1–%2)")
                                                     .arg(placement.placed.front())
                                                     .arg(placement.placed.back());
    Err(counts);
    if (!SaveImageFile(parser.value(output), image))
        return kExitFailure;
    return placement.leftOut.empty() ? kExitOk : kExitPartial;
}

} // namespace velor::cli
