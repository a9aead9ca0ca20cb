#pragma once

#include "core/codeplug/field_io.h"

#include <array>
#include <cstdint>

namespace velor {

namespace dtmf {
constexpr int kDigitTime = 0x0D00;       // 5-20 x 10 ms
constexpr int kInterDigitTime = 0x0D01;  // 5-20 x 10 ms
constexpr int kFirstDigitTime = 0x0D02;  // 5-20 x 10 ms
constexpr int kFirstDigitDelay = 0x0D03; // 2-20 x 50 ms
constexpr int kQtDelay = 0x0D04;         // 2-20 x 50 ms, no visible control
constexpr int kDKey = 0x0D05;            // 0 D code, 1-16 seconds
constexpr int kAutodialGroup = 0x0D07;   // 0-8 for groups 1-9
constexpr int kSignalling = 0x0D30;      // 0 code squelch, 1 selective call
constexpr int kIntermediate = 0x0D31;    // 0-15: a DTMF character
constexpr int kGroupCode = 0x0D32;       // 0xFF off, 0x0A-0x0F the digits A-F
constexpr int kResetTimer = 0x0D33;      // 0xFF off, 1-15 s
constexpr int kAlert = 0x0D34;           // 0xFF off, 1 call alert, 2 transpond-alert, 3 transpond-ID code
constexpr CodePlace kIdCode{0x0D35, 0x0D3D};
constexpr CodePlace kTxStun{0x0D40, 0x0D48};
constexpr CodePlace kCancelTxStun{0x0D4A, 0x0D49};
constexpr CodePlace kRxTxStun{0x0D50, 0x0D58};
constexpr CodePlace kCancelRxTxStun{0x0D5A, 0x0D59};
constexpr int kAutodial = 0x0D60; // entry n at 0x0D60 + 16 (n - 1): five digit bytes, count at byte 8
constexpr int kAutodialCount = 9;
constexpr CodePlace AutodialPlace(int index) { // index 0-8
    return CodePlace{kAutodial + 16 * index, kAutodial + 16 * index + 8};
}
} // namespace dtmf

// The DTMF settings, 0x0D00-0x0DEF: timings, options, five codes of up to eight characters and nine
// autodial numbers. Bytes the region does not name stay as they are. A default DtmfSettings holds the
// values of a new image.
struct DtmfSettings : FixedRegion<DtmfSettings> {
    // The range of each timing and the value that replaces one outside it.
    struct TimingRange {
        uint8_t min, max, fallback;
    };
    static constexpr std::array<TimingRange, 5> kTimingRanges{
        {{5, 20, 5}, {5, 20, 5}, {5, 20, 5}, {2, 20, 2}, {2, 20, 2}}};

    std::array<uint8_t, 5> timing{5, 5, 5, 2, 2}; // 0x0D00-0x0D04
    uint8_t dKey = 0;
    uint8_t autodialGroup = 0;
    uint8_t signalling = 0;
    uint8_t intermediateCode = 0xFF;
    uint8_t groupCode = 0xFF;
    uint8_t resetTimer = 10;
    uint8_t alert = 0xFF;
    CountedCode idCode = CountedCode::FromDtmf(QStringLiteral("123"));
    CountedCode txStun;
    CountedCode cancelTxStun;
    CountedCode rxTxStun;
    CountedCode cancelRxTxStun;
    std::array<CountedCode, dtmf::kAutodialCount> autodial;

    template <class Self, class Io> static void Fields(Self &d, Io &&io) {
        io(dtmf::kDigitTime, d.timing);
        io(Byte(dtmf::kDKey), d.dKey);
        io(Byte(dtmf::kAutodialGroup), d.autodialGroup);
        io(Byte(dtmf::kSignalling), d.signalling);
        io(Byte(dtmf::kIntermediate), d.intermediateCode);
        io(Byte(dtmf::kGroupCode), d.groupCode);
        io(Byte(dtmf::kResetTimer), d.resetTimer);
        io(Byte(dtmf::kAlert), d.alert);
        io(dtmf::kIdCode, d.idCode);
        io(dtmf::kTxStun, d.txStun);
        io(dtmf::kCancelTxStun, d.cancelTxStun);
        io(dtmf::kRxTxStun, d.rxTxStun);
        io(dtmf::kCancelRxTxStun, d.cancelRxTxStun);
        for (int i = 0; i < dtmf::kAutodialCount; ++i)
            io(dtmf::AutodialPlace(i), d.autodial[static_cast<size_t>(i)]);
    }

    // The five codes in window order: ID, Tx stun, cancel Tx stun, Rx/Tx stun, cancel Rx/Tx stun.
    std::array<CountedCode *, 5> Codes() {
        return {&idCode, &txStun, &cancelTxStun, &rxTxStun, &cancelRxTxStun};
    }
    // A code's text: a count outside 3-8 reads as empty. An autodial number: a count above 16 reads as
    // empty; only ten digits have room.
    static QString CodeText(const CountedCode &code) { return code.Dtmf(3, 8); }
    static QString AutodialText(const CountedCode &number) { return number.Dtmf(0, 16); }

    // The settings as the window writes them back when nothing was changed: timings outside their range
    // replaced by their defaults (5, 5, 5, 2, 2), list values without an item by the window's choice (D key
    // above 16 and autodial group above 8 and signalling above 1 -> 0, intermediate code above 15 -> "#",
    // group code, reset timer and alert outside their values -> off), codes and numbers rewritten from
    // their texts (so an unreadable count becomes 0 and the digits after the text F).
    DtmfSettings Normalized() const;
    bool operator==(const DtmfSettings &) const = default;
};

} // namespace velor
