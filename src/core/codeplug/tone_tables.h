#pragma once

#include "core/codeplug/field_io.h"

#include <QStringList>

#include <array>
#include <optional>

namespace velor {

constexpr int kCtcssTable = 0x0EA0; // 50 entries of 2 bytes
constexpr int kDcsTable = 0x0F10;   // 83 entries of 2 bytes

// CTCSS tones in tenths of Hz, in list order.
extern const std::array<int, 50> kCtcssTones;
// DCS codes the editors offer (octal digits written as decimal numbers), in list order.
extern const std::array<int, 105> kDcsCodes;
// DCS codes of the image table: the editors' list without the 22 codes the radio's table lacks.
extern const std::array<int, 83> kDcsTableCodes;

// The 261 tone texts of the tone drop-downs; item 0 is the none text of `language`.
QStringList ToneNames(int language);

// One entry of the image's tone tables: four BCD digits (a CTCSS tone in 0.1 Hz, or a DCS code with a
// leading zero: 023 is 0x00 0x23).
struct BcdPair {
    std::array<uint8_t, 2> bytes{0xFF, 0xFF};

    static BcdPair Of(int value);
    // The number of the four digits; nullopt when one is not decimal.
    std::optional<int> Value() const;
    bool operator==(const BcdPair &) const = default;
};

// The tone tables the program writes for the radio: CTCSS at 0x0EA0-0x0F03, DCS at 0x0F10-0x0FB5.
struct ToneTables : FixedRegion<ToneTables> {
    // The image bytes the tables lie in, the fixed bytes between them included.
    static constexpr ImageRange kRows{0x0EA0, 0x0FB5};
    std::array<BcdPair, 50> ctcss;
    std::array<BcdPair, 83> dcs;

    template <class Self, class Io> static void Fields(Self &t, Io &&io) {
        for (int i = 0; i < 50; ++i)
            io(kCtcssTable + 2 * i, t.ctcss[static_cast<size_t>(i)]);
        for (int j = 0; j < 83; ++j)
            io(kDcsTable + 2 * j, t.dcs[static_cast<size_t>(j)]);
    }
    // The program's own tables, from the tone lists.
    static ToneTables Program();
    bool operator==(const ToneTables &) const = default;
};

// Writes the CTCSS table at 0x0EA0 and the DCS table at 0x0F10.
void WriteToneTables(MemoryImage &image);

} // namespace velor
