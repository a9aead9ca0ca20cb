#pragma once

#include "core/codeplug/field_io.h"
#include "core/codeplug/field_table.h"

#include <QString>

#include <array>
#include <cstdint>
#include <span>

namespace velor {

// The sixteen tone frequencies (0.1 Hz) of the built-in standards, positions 0-14.
struct FiveToneStandard {
    const char *name;
    std::array<int, 16> tones;
};
extern const std::array<FiveToneStandard, 15> kFiveToneStandards;

namespace fivetone {
constexpr int kPeriods = 0x0E20;     // per standard s: period at +2s, group/repeat code digits at +2s+1
constexpr int kTones = 0x0E40;       // 16-bit little-endian, 0.1 Hz, digit d at +2d
constexpr int kEncodeCodes = 0x0E80; // code n (1-10) at +3 (n - 1)
constexpr int kStandardCount = 16;   // the fifteen built-in standards and "USER DEFINED"
constexpr int kEncodeCount = 10;
} // namespace fivetone

// The 5-tone settings, 0x0E00-0x0E9F. A default FiveToneSettings holds the values of a new image.
struct FiveToneSettings : FixedRegion<FiveToneSettings> {
    // The image rows the region lies in.
    static constexpr ImageRange kRows{0x0E00, 0x0E9F};
    std::array<uint8_t, 5> timing{0x28, 0x14, 0x14, 0x14, 0x00};
    uint8_t encodeGroup = 0;
    uint8_t alert = 0xFF;
    uint8_t resetTimer = 10;
    uint8_t standard = 6;
    FiveDigitCode idCode = FiveDigitCode::FromText(QStringLiteral("12345"));
    std::array<uint8_t, fivetone::kStandardCount> periods{70, 70, 100, 70, 40, 70, 33, 70,
                                                          70, 70, 100, 70, 40, 70, 33, 70};
    std::array<uint8_t, fivetone::kStandardCount> groupCodes = Filled<fivetone::kStandardCount, uint8_t>(0xA);
    std::array<uint8_t, fivetone::kStandardCount> repeatCodes =
        Filled<fivetone::kStandardCount, uint8_t>(0xE);
    std::array<uint16_t, 16> tones = Filled<16, uint16_t>(0x220C); // each digit's tone in 0.1 Hz
    CountedCode txStun;
    CountedCode cancelTxStun;
    CountedCode rxTxStun;
    CountedCode cancelRxTxStun;
    std::array<FiveDigitCode, fivetone::kEncodeCount> encodeCodes =
        Filled<fivetone::kEncodeCount>(FiveDigitCode::FromText(QStringLiteral("12345")));

    // The timings, options and codes; the standards' periods and codes, the tones and the encode codes
    // follow them.
    static std::span<const Field<FiveToneSettings>> Table();
    template <class Self, class Io> static void Fields(Self &f, Io &&io) {
        using namespace fivetone;
        TableFields(Table(), f, io);
        for (int s = 0; s < kStandardCount; ++s) {
            io(Byte(kPeriods + 2 * s), f.periods[static_cast<size_t>(s)]);
            io(Bits{kPeriods + 2 * s + 1, 4, 4}, f.groupCodes[static_cast<size_t>(s)]);
            io(Bits{kPeriods + 2 * s + 1, 0, 4}, f.repeatCodes[static_cast<size_t>(s)]);
        }
        for (int d = 0; d < 16; ++d)
            io(Word{kTones + 2 * d, false}, f.tones[static_cast<size_t>(d)]);
        for (int n = 0; n < kEncodeCount; ++n)
            io(kEncodeCodes + 3 * n, f.encodeCodes[static_cast<size_t>(n)]);
    }

    // The settings as the window writes them back when nothing was changed: the tones of the selected
    // built-in standard (when one is selected), the codes rewritten from their texts; stored selections
    // without a list item stay (no row has a fallback).
    FiveToneSettings Normalized() const;
    bool operator==(const FiveToneSettings &) const = default;
};

} // namespace velor
