#include "core/codeplug/channel_sets.h"

#include "core/codeplug/channel_values.h"
#include "core/codeplug/decimal.h"

namespace velor {

namespace {
constexpr ChannelSet kSets[] = {
    {"pmr446", Tid(/*% "PMR446, licence-free in Europe" */ QT_TRID_NOOP("channel-set-pmr446"))},
    {"frs-gmrs", Tid(/*% "FRS/GMRS simplex, United States" */ QT_TRID_NOOP("channel-set-frs-gmrs"))},
    {"murs", Tid(/*% "MURS, United States" */ QT_TRID_NOOP("channel-set-murs"))},
    {"noaa", Tid(/*% "NOAA weather radio, receive only" */ QT_TRID_NOOP("channel-set-noaa"))},
    {"marine",
     Tid(/*% "VHF marine simplex channels (A: United States)" */ QT_TRID_NOOP("channel-set-marine"))},
    {"lpd433", Tid(/*% "LPD433, licence-free in Europe" */ QT_TRID_NOOP("channel-set-lpd433"))},
    {"calling", Tid(/*% "Calling frequencies of the band plan" */ QT_TRID_NOOP("channel-set-calling"))},
};

constexpr uint32_t Units(double mhz) {
    return uint32_t(mhz * 100000 + 0.5);
}

StockChannel Simplex(uint32_t rx, QString name, bool narrow = false, bool low = false) {
    return StockChannel{rx, rx, narrow, low, std::move(name)};
}

// PMR446 (ECC Decision (15)05): 16 channels of 12.5 kHz from 446.00625 MHz, 0.5 W.
std::vector<StockChannel> Pmr446() {
    std::vector<StockChannel> set;
    for (int n = 1; n <= 16; ++n)
        set.push_back(Simplex(44600625 + 1250 * uint32_t(n - 1), QStringLiteral("PMR%1").arg(n), true, true));
    return set;
}

// FRS/GMRS (47 CFR 95.763 and 95.1763): channels 1-7 at 462.5625-462.7125 MHz, 8-14 at
// 467.5625-467.7125 MHz (FRS only, 0.5 W, narrow), 15-22 at 462.5500-462.7250 MHz, all 25 kHz apart.
std::vector<StockChannel> FrsGmrs() {
    std::vector<StockChannel> set;
    for (int n = 1; n <= 22; ++n) {
        uint32_t rx = 0;
        if (n <= 7)
            rx = 46256250 + 2500 * uint32_t(n - 1);
        else if (n <= 14)
            rx = 46756250 + 2500 * uint32_t(n - 8);
        else
            rx = 46255000 + 2500 * uint32_t(n - 15);
        const bool frsOnly = n >= 8 && n <= 14;
        set.push_back(Simplex(rx, QStringLiteral("FRS%1").arg(n), frsOnly, frsOnly));
    }
    return set;
}

// MURS (47 CFR 95.2763): 151.820, 151.880 and 151.940 MHz narrow, 154.570 and 154.600 MHz wide.
std::vector<StockChannel> Murs() {
    return {Simplex(Units(151.820), QStringLiteral("MURS1"), true),
            Simplex(Units(151.880), QStringLiteral("MURS2"), true),
            Simplex(Units(151.940), QStringLiteral("MURS3"), true),
            Simplex(Units(154.570), QStringLiteral("MURS4")),
            Simplex(Units(154.600), QStringLiteral("MURS5"))};
}

// NOAA Weather Radio: the seven broadcast channels WX1-WX7, received only.
std::vector<StockChannel> Noaa() {
    const double mhz[] = {162.550, 162.400, 162.475, 162.425, 162.450, 162.500, 162.525};
    std::vector<StockChannel> set;
    for (int n = 1; n <= 7; ++n)
        set.push_back(
            StockChannel{Units(mhz[n - 1]), std::nullopt, false, false, QStringLiteral("WX%1").arg(n)});
    return set;
}

// VHF marine (ITU-R M.1084 appendix 18): the international simplex channels, then the United States
// simplex use of international duplex channels (the "A" channels, on the ship frequency). Channels 15
// and 17 are limited to 1 W; 70 (DSC only) is left out.
std::vector<StockChannel> Marine() {
    struct Ch {
        const char *name;
        double mhz;
        bool low;
    };
    const Ch channels[] = {
        {"M06", 156.300, false},  {"M08", 156.400, false},  {"M09", 156.450, false},
        {"M10", 156.500, false},  {"M11", 156.550, false},  {"M12", 156.600, false},
        {"M13", 156.650, false},  {"M14", 156.700, false},  {"M15", 156.750, true},
        {"M16", 156.800, false},  {"M17", 156.850, true},   {"M67", 156.375, false},
        {"M68", 156.425, false},  {"M69", 156.475, false},  {"M71", 156.575, false},
        {"M72", 156.625, false},  {"M73", 156.675, false},  {"M74", 156.725, false},
        {"M77", 156.875, false},  {"M05A", 156.250, false}, {"M07A", 156.350, false},
        {"M18A", 156.900, false}, {"M19A", 156.950, false}, {"M20A", 157.000, false},
        {"M22A", 157.100, false}, {"M63A", 156.175, false}, {"M65A", 156.275, false},
        {"M66A", 156.325, false}, {"M78A", 156.925, false}, {"M79A", 156.975, false},
        {"M80A", 157.025, false}, {"M81A", 157.075, false}, {"M82A", 157.125, false},
        {"M83A", 157.175, false},
    };
    std::vector<StockChannel> set;
    for (const Ch &c : channels)
        set.push_back(Simplex(Units(c.mhz), QString::fromLatin1(c.name), false, c.low));
    return set;
}

// LPD433 (ERC Recommendation 70-03, annex 1): 69 channels of 25 kHz from 433.075 to 434.775 MHz, 10 mW.
std::vector<StockChannel> Lpd433() {
    std::vector<StockChannel> set;
    for (int n = 1; n <= 69; ++n)
        set.push_back(
            Simplex(Units(433.075) + 2500 * uint32_t(n - 1), QStringLiteral("LPD%1").arg(n), true, true));
    return set;
}

std::vector<StockChannel> Calling(BandPlan plan) {
    std::vector<StockChannel> set;
    for (uint32_t f : CallingFrequencies(plan))
        set.push_back(Simplex(f, f < Units(300) ? QStringLiteral("CALL2M") : QStringLiteral("CALL70")));
    return set;
}

QString MHzText(uint32_t units) {
    QString text = FormatUnits(units);
    while (text.endsWith(QLatin1Char('0')) && !text.endsWith(QLatin1String(".0")))
        text.chop(1);
    return text;
}
} // namespace

std::span<const ChannelSet> ChannelSets() {
    return kSets;
}

const ChannelSet *FindChannelSet(QStringView key) {
    for (const ChannelSet &s : kSets)
        if (key.compare(QLatin1String(s.key), Qt::CaseInsensitive) == 0)
            return &s;
    return nullptr;
}

std::vector<StockChannel> SetChannels(const ChannelSet &set, BandPlan plan) {
    const QLatin1String key(set.key);
    if (key == QLatin1String("pmr446"))
        return Pmr446();
    if (key == QLatin1String("frs-gmrs"))
        return FrsGmrs();
    if (key == QLatin1String("murs"))
        return Murs();
    if (key == QLatin1String("noaa"))
        return Noaa();
    if (key == QLatin1String("marine"))
        return Marine();
    if (key == QLatin1String("lpd433"))
        return Lpd433();
    return Calling(plan);
}

Channel StockToChannel(const StockChannel &stock) {
    Channel ch = Channel::Created(Freq::FromUnits(stock.rx));
    ch.tx = stock.tx ? Freq::FromUnits(*stock.tx) : Freq{};
    ch.bandwidth = stock.narrow ? Bandwidth::Narrow : Bandwidth::Wide;
    ch.power = stock.low ? Power::Low : Power::High;
    ch.name = ChannelNameFromText(PaddedName(stock.name));
    return ch;
}

SetPlacement PlaceSet(const std::array<Channel, kChannelCount> &channels,
                      const std::vector<StockChannel> &set, int first, const BandLimits &bands) {
    SetPlacement out;
    out.channels = channels;
    int next = std::max(1, first);
    for (int i = 0; i < int(set.size()); ++i) {
        const StockChannel &s = set[size_t(i)];
        const bool rxIn = FreqInBand(Decimal{s.rx, 5}, bands);
        const bool txIn = !s.tx || FreqInBand(Decimal{*s.tx, 5}, bands);
        if (!rxIn || !txIn) {
            out.leftOut.push_back(
                {i,
                 {/*% "%1 (%2 MHz) is outside %3" */ QT_TRID_NOOP("set-channel-outside-bands"),
                  {s.name, MHzText(rxIn ? *s.tx : s.rx), BandsText(bands)}}});
            continue;
        }
        while (next <= kChannelCount && out.channels[size_t(next - 1)].inUse)
            ++next;
        if (next > kChannelCount) {
            out.leftOut.push_back(
                {i,
                 {/*% "%1: no free channel left" */ QT_TRID_NOOP("set-channel-no-free-channel"), {s.name}}});
            continue;
        }
        out.channels[size_t(next - 1)] = StockToChannel(s);
        out.placed.push_back(next);
        ++next;
    }
    return out;
}

} // namespace velor
