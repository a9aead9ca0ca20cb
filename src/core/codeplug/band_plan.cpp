#include "core/codeplug/band_plan.h"

#include <QLocale>

#include <algorithm>
#include <array>

namespace velor {

namespace {
constexpr uint32_t MHz(double mhz) {
    return uint32_t(mhz * 100000 + 0.5);
}
constexpr int32_t kMinus600k = -60000, kPlus600k = 60000;

// North America: the ARRL band plans for 2 m (144-148 MHz) and 70 cm (420-450 MHz) as published by the
// ARRL (arrl.org/band-plan): 2 m repeater outputs 145.20-145.50 MHz with inputs 600 kHz below,
// 146.61-146.97 MHz with inputs 600 kHz below and 147.00-147.39 MHz with inputs 600 kHz above; FM
// simplex 146.40-146.58 and 147.42-147.57 MHz (146.52 the national calling frequency). 70 cm repeater
// pairs 442-445 MHz with inputs 5 MHz above and 447-450 MHz with inputs 5 MHz below; 446.000 MHz the
// national simplex frequency.
constexpr PlanSegment kNorthAmerica[] = {
    {MHz(145.20), MHz(145.495), kMinus600k}, {MHz(146.40), MHz(146.595), 0},
    {MHz(146.61), MHz(146.995), kMinus600k}, {MHz(147.00), MHz(147.395), kPlus600k},
    {MHz(147.42), MHz(147.595), 0},          {MHz(442.00), MHz(444.995), 500000},
    {MHz(446.00), MHz(446.00), 0},           {MHz(447.00), MHz(449.995), -500000},
};

// IARU Region 1: the VHF/UHF band plans of the IARU Region 1 VHF Handbook. 2 m FM simplex channels
// V16-V47 (145.200-145.5875 MHz, 145.500 MHz calling) and repeater outputs RV48-RV63
// (145.600-145.7875 MHz, inputs 600 kHz below). 70 cm FM simplex U272-U288 (433.400-433.600 MHz,
// 433.500 MHz calling), repeater outputs with the 1.6 MHz shift (434.600-434.975 MHz, inputs
// 433.000-433.375 MHz) and with the 7.6 MHz shift (438.650-439.425 MHz, inputs 431.050-431.825 MHz).
constexpr PlanSegment kRegion1[] = {
    {MHz(145.20), MHz(145.5875), 0},      {MHz(145.60), MHz(145.7875), kMinus600k},
    {MHz(433.40), MHz(433.60), 0},        {MHz(434.60), MHz(434.975), -160000},
    {MHz(438.65), MHz(439.425), -760000},
};

// IARU Region 2: the IARU Region 2 band plan for 2 m, channelled as in North America: repeater outputs
// 146.61-146.97 MHz (inputs 600 kHz below) and 147.00-147.39 MHz (inputs 600 kHz above), FM simplex
// 146.40-146.58 and 147.42-147.57 MHz (146.52 MHz calling). The plan leaves the 70 cm repeater pairs to
// the member societies; 446.000 MHz is the FM simplex calling frequency.
constexpr PlanSegment kRegion2[] = {
    {MHz(146.40), MHz(146.595), 0},         {MHz(146.61), MHz(146.995), kMinus600k},
    {MHz(147.00), MHz(147.395), kPlus600k}, {MHz(147.42), MHz(147.595), 0},
    {MHz(446.00), MHz(446.00), 0},
};

// IARU Region 3: the Region 3 band plan (document R3-004) leaves FM channelling to the member
// societies; the segments are those of the largest plans that follow it. 2 m as the WIA (Australia) and
// NZART plans: FM simplex 146.400-146.575 MHz (146.500 MHz calling), repeater outputs 146.625-146.975 MHz
// (inputs 600 kHz below) and 147.000-147.375 MHz (inputs 600 kHz above). 70 cm as the JARL (Japan) plan:
// FM simplex 433.000-434.000 MHz (433.000 MHz calling), repeater outputs 439.000-440.000 MHz with inputs
// 5 MHz below.
constexpr PlanSegment kRegion3[] = {
    {MHz(146.40), MHz(146.575), 0},         {MHz(146.625), MHz(146.975), kMinus600k},
    {MHz(147.00), MHz(147.375), kPlus600k}, {MHz(433.00), MHz(434.00), 0},
    {MHz(439.00), MHz(439.995), -500000},
};

constexpr uint32_t kCallingNorthAmerica[] = {MHz(146.52), MHz(446.00)};
constexpr uint32_t kCallingRegion1[] = {MHz(145.50), MHz(433.50)};
constexpr uint32_t kCallingRegion2[] = {MHz(146.52), MHz(446.00)};
constexpr uint32_t kCallingRegion3[] = {MHz(146.50), MHz(433.00)};

constexpr BandPlan kPlans[] = {BandPlan::NorthAmerica, BandPlan::Region1, BandPlan::Region2,
                               BandPlan::Region3, BandPlan::None};

// Countries of the Americas outside North America (ITU Region 2), and of Asia and the Pacific (Region 3).
constexpr const char *kRegion2Countries[] = {
    "AG", "AI", "AR", "AW", "BB", "BL", "BM", "BO", "BQ", "BR", "BS", "BZ", "CL", "CO", "CR", "CU", "CW",
    "DM", "DO", "EC", "FK", "GD", "GF", "GL", "GP", "GT", "GY", "HN", "HT", "JM", "KN", "KY", "LC", "MF",
    "MQ", "MS", "NI", "PA", "PE", "PM", "PY", "SR", "SV", "SX", "TC", "TT", "UY", "VC", "VE", "VG"};
constexpr const char *kRegion3Countries[] = {
    "AF", "AS", "AU", "BD", "BN", "BT", "CC", "CK", "CN", "CX", "FJ", "FM", "GU", "HK",
    "ID", "IN", "IO", "IR", "JP", "KH", "KI", "KP", "KR", "LA", "LK", "MH", "MM", "MN",
    "MO", "MP", "MV", "MY", "NC", "NF", "NP", "NR", "NU", "NZ", "PF", "PG", "PH", "PK",
    "PN", "PW", "SB", "SG", "TH", "TK", "TL", "TO", "TV", "TW", "VN", "VU", "WF", "WS"};
} // namespace

std::span<const BandPlan> BandPlans() {
    return kPlans;
}

std::span<const PlanSegment> PlanSegments(BandPlan plan) {
    switch (plan) {
    case BandPlan::NorthAmerica:
        return kNorthAmerica;
    case BandPlan::Region1:
        return kRegion1;
    case BandPlan::Region2:
        return kRegion2;
    case BandPlan::Region3:
        return kRegion3;
    case BandPlan::None:
        break;
    }
    return {};
}

std::span<const uint32_t> CallingFrequencies(BandPlan plan) {
    switch (plan) {
    case BandPlan::NorthAmerica:
        return kCallingNorthAmerica;
    case BandPlan::Region1:
        return kCallingRegion1;
    case BandPlan::Region2:
        return kCallingRegion2;
    case BandPlan::Region3:
        return kCallingRegion3;
    case BandPlan::None:
        break;
    }
    return {};
}

Label PlanLabel(BandPlan plan) {
    switch (plan) {
    case BandPlan::NorthAmerica:
        return Tid(/*% "North America" */ QT_TRID_NOOP("band-plan-north-america"));
    case BandPlan::Region1:
        return Tid(/*% "IARU Region 1" */ QT_TRID_NOOP("band-plan-iaru-region-1"));
    case BandPlan::Region2:
        return Tid(/*% "IARU Region 2" */ QT_TRID_NOOP("band-plan-iaru-region-2"));
    case BandPlan::Region3:
        return Tid(/*% "IARU Region 3" */ QT_TRID_NOOP("band-plan-iaru-region-3"));
    case BandPlan::None:
        break;
    }
    return Tid(/*% "None (no offsets)" */ QT_TRID_NOOP("band-plan-none"));
}

QString PlanName(BandPlan plan, int language) {
    return PlanLabel(plan).In(language);
}

QString PlanKey(BandPlan plan) {
    switch (plan) {
    case BandPlan::NorthAmerica:
        return QStringLiteral("na");
    case BandPlan::Region1:
        return QStringLiteral("r1");
    case BandPlan::Region2:
        return QStringLiteral("r2");
    case BandPlan::Region3:
        return QStringLiteral("r3");
    case BandPlan::None:
        break;
    }
    return QStringLiteral("none");
}

std::optional<BandPlan> PlanFromKey(QStringView key) {
    for (BandPlan plan : kPlans)
        if (key.compare(PlanKey(plan), Qt::CaseInsensitive) == 0)
            return plan;
    return std::nullopt;
}

std::optional<PlanSegment> SegmentOf(BandPlan plan, uint32_t rxUnits) {
    for (const PlanSegment &s : PlanSegments(plan))
        if (rxUnits >= s.low && rxUnits <= s.high)
            return s;
    return std::nullopt;
}

std::optional<int32_t> RepeaterOffset(BandPlan plan, uint32_t rxUnits) {
    const auto segment = SegmentOf(plan, rxUnits);
    if (!segment || segment->offset == 0)
        return std::nullopt;
    return segment->offset;
}

bool IsStandardOffset(BandPlan plan, int64_t offset) {
    const auto segments = PlanSegments(plan);
    return offset != 0 && std::any_of(segments.begin(), segments.end(),
                                      [offset](const PlanSegment &s) { return s.offset == offset; });
}

BandPlan PlanForCountry(QStringView territory) {
    const QString code = territory.toString().toUpper();
    if (code.size() != 2 || !code[0].isLetter() || !code[1].isLetter())
        return BandPlan::None;
    if (code == QLatin1String("US") || code == QLatin1String("CA") || code == QLatin1String("MX") ||
        code == QLatin1String("PR") || code == QLatin1String("VI"))
        return BandPlan::NorthAmerica;
    const auto in = [&code](const auto &list) {
        return std::any_of(std::begin(list), std::end(list),
                           [&code](const char *c) { return code == QLatin1String(c); });
    };
    if (in(kRegion2Countries))
        return BandPlan::Region2;
    if (in(kRegion3Countries))
        return BandPlan::Region3;
    return BandPlan::Region1; // Europe, Africa, the Middle East and northern Asia
}

BandPlan SystemBandPlan() {
    const QLocale::Territory territory = QLocale::system().territory();
    if (territory == QLocale::AnyTerritory)
        return BandPlan::None;
    return PlanForCountry(QLocale::territoryToCode(territory));
}

} // namespace velor
