#pragma once

#include "core/codeplug/field_io.h"

#include <QString>

#include <array>
#include <cstdint>

namespace velor {

// The sixteen tone frequencies (0.1 Hz) of the built-in standards, positions 0-14.
struct FiveToneStandard {
    const char *name;
    std::array<int, 16> tones;
};
extern const std::array<FiveToneStandard, 15> kFiveToneStandards;

namespace fivetone {
constexpr int kTiming = 0x0E00;      // delay 1, delay 2, delay 3, end time, first digit length (x 10 ms)
constexpr int kEncodeGroup = 0x0E05; // 0-9 for groups 1-10
constexpr int kAlert = 0x0E06;       // 0xFF off, 0 alert tone, 1 transpond, 2 transpond with ID code
constexpr int kResetTimer = 0x0E07;  // 0 off, 1-255 s
constexpr int kStandard = 0x0E08;    // list position 0-14
constexpr int kIdCode = 0x0E09;
constexpr int kPeriods = 0x0E20; // per standard s: period at +2s, group/repeat code digits at +2s+1
constexpr int kTones = 0x0E40;   // 16-bit little-endian, 0.1 Hz, digit d at +2d
constexpr CodePlace kTxStun{0x0E60, 0x0E68};
constexpr CodePlace kCancelTxStun{0x0E6A, 0x0E69};
constexpr CodePlace kRxTxStun{0x0E70, 0x0E78};
constexpr CodePlace kCancelRxTxStun{0x0E7A, 0x0E79};
constexpr int kEncodeCodes = 0x0E80; // code n (1-10) at +3 (n - 1)
constexpr int kStandardCount = 16;   // the fifteen built-in standards and "USER DEFINED"
constexpr int kEncodeCount = 10;
} // namespace fivetone

// The 5-tone settings, 0x0E00-0x0E9F. A default FiveToneSettings holds the values of a new image.
struct FiveToneSettings : FixedRegion<FiveToneSettings> {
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

    template <class Self, class Io> static void Fields(Self &f, Io &&io) {
        using namespace fivetone;
        io(kTiming, f.timing);
        io(Byte(kEncodeGroup), f.encodeGroup);
        io(Byte(kAlert), f.alert);
        io(Byte(kResetTimer), f.resetTimer);
        io(Byte(kStandard), f.standard);
        io(kIdCode, f.idCode);
        for (int s = 0; s < kStandardCount; ++s) {
            io(Byte(kPeriods + 2 * s), f.periods[static_cast<size_t>(s)]);
            io(Bits{kPeriods + 2 * s + 1, 4, 4}, f.groupCodes[static_cast<size_t>(s)]);
            io(Bits{kPeriods + 2 * s + 1, 0, 4}, f.repeatCodes[static_cast<size_t>(s)]);
        }
        for (int d = 0; d < 16; ++d)
            io(Word{kTones + 2 * d, false}, f.tones[static_cast<size_t>(d)]);
        io(kTxStun, f.txStun);
        io(kCancelTxStun, f.cancelTxStun);
        io(kRxTxStun, f.rxTxStun);
        io(kCancelRxTxStun, f.cancelRxTxStun);
        for (int n = 0; n < kEncodeCount; ++n)
            io(kEncodeCodes + 3 * n, f.encodeCodes[static_cast<size_t>(n)]);
    }

    // The four stun codes in window order with the largest count each reads (Tx stun 16, others 10).
    static constexpr std::array<int, 4> kStunMaxCount{16, 10, 10, 10};
    std::array<CountedCode *, 4> StunCodes() { return {&txStun, &cancelTxStun, &rxTxStun, &cancelRxTxStun}; }
    // A stun code's text: a count below 3 or above its maximum reads as empty.
    static QString StunText(const CountedCode &code, int maxCount) { return code.Hex(3, maxCount); }

    // The settings as the window writes them back when nothing was changed: the tones of the selected
    // built-in standard (when one is selected), the codes rewritten from their texts; stored selections
    // without a list item stay.
    FiveToneSettings Normalized() const;
    bool operator==(const FiveToneSettings &) const = default;
};

} // namespace velor
