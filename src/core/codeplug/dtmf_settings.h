#pragma once

#include "core/codeplug/field_io.h"
#include "core/codeplug/field_table.h"

#include <array>
#include <cstdint>
#include <span>

namespace velor {

namespace dtmf {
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
    // The image rows the region lies in.
    static constexpr ImageRange kRows{0x0D00, 0x0DEF};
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

    // The timings, options and codes; the autodial numbers follow them.
    static std::span<const Field<DtmfSettings>> Table();
    template <class Self, class Io> static void Fields(Self &d, Io &&io) {
        TableFields(Table(), d, io);
        for (int i = 0; i < dtmf::kAutodialCount; ++i)
            io(dtmf::AutodialPlace(i), d.autodial[static_cast<size_t>(i)]);
    }

    // A code's text as its row reads it: a count outside 3-8 reads as empty. An autodial number: a count
    // above 16 reads as empty; only ten digits have room.
    static QString CodeText(const CountedCode &code);
    static QString AutodialText(const CountedCode &number) { return number.Dtmf(0, 16); }

    // The settings as the window writes them back when nothing was changed: timings and list values
    // outside their rows replaced by the rows' fallbacks, codes and numbers rewritten from their texts (so
    // an unreadable count becomes 0 and the digits after the text F).
    DtmfSettings Normalized() const;
    bool operator==(const DtmfSettings &) const = default;
};

} // namespace velor
