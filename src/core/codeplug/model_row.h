#pragma once

#include "core/codeplug/field_io.h"

#include <array>
#include <optional>

namespace velor {

// A band limit in the model row: the digits of L div 10 in the first byte, the last digit in the high
// nibble of the second (144 is 0x14 0x40).
struct LimitField {
    std::array<uint8_t, 2> bytes{0xFF, 0xFF};

    static LimitField FromMhz(int mhz);
    // The limit in whole MHz; nullopt when a digit is not decimal (the low nibble is not read).
    std::optional<int> Mhz() const;
    bool operator==(const LimitField &) const = default;
};

// The model row 0x0C40-0x0C4F: the model identifier and the four band limits. 0x0C46 (kept by NewImage)
// and 0x0C47 belong to no setting.
struct ModelRow : FixedRegion<ModelRow> {
    // The image row the region lies in.
    static constexpr ImageRange kRows{0x0C40, 0x0C4F};
    TextBytes<6> identifier = TextBytes<6>::FromText(QString::fromLatin1(kModelName));
    // Band A lower, upper; band B lower, upper.
    std::array<LimitField, 4> limits{
        LimitField::FromMhz(kStartBand.lower), LimitField::FromMhz(kStartBand.upper),
        LimitField::FromMhz(kStartBand.lower), LimitField::FromMhz(kStartBand.upper)};

    template <class Self, class Io> static void Fields(Self &m, Io &&io) {
        io(kModelId, m.identifier);
        for (int i = 0; i < 4; ++i)
            io(kBandLimits + 2 * i, m.limits[static_cast<size_t>(i)]);
    }
    // The band limits; nullopt when a digit is not decimal or a band's lower limit is not below its upper.
    std::optional<BandLimits> Bands() const;
    void SetBands(const BandLimits &bands);
    // The row after LoadBandLimits: limits that are not valid become 144-146 for both bands.
    ModelRow Normalized() const;
    bool operator==(const ModelRow &) const = default;
};

} // namespace velor
