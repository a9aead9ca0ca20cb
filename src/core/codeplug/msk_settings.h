#pragma once

#include "core/codeplug/field_io.h"
#include "core/codeplug/field_table.h"

#include <QString>

#include <array>
#include <span>

namespace velor {

// The MSK identity and call list, 0x0CC0-0x0CE7: ten ids of four characters ("0"-"9", "A"-"F"),
// 0xFF after the characters; slot 0 is the radio's own ID, ids 1-9 the call list.
struct MskSettings : FixedRegion<MskSettings> {
    // The image rows the region lies in.
    static constexpr ImageRange kRows{0x0CC0, 0x0CEF};
    static constexpr int kFirst = 0x0CC0;
    static constexpr int kSlots = 10;
    std::array<TextBytes<4>, kSlots> ids;

    // The radio's own ID; the call list's ids are of the same kind and follow it.
    static std::span<const Field<MskSettings>> Table();
    template <class Self, class Io> static void Fields(Self &m, Io &&io) {
        TableFields(Table(), m, io);
        for (int n = 1; n < kSlots; ++n)
            io(kFirst + 4 * n, m.ids[static_cast<size_t>(n)]);
    }
    // Slot n as the window reads it: every byte that is not 0xFF, wherever the 0xFF bytes stand.
    QString Text(int n) const { return ids[static_cast<size_t>(n)].SkippingErased(); }
    void SetText(int n, const QString &id) { ids[static_cast<size_t>(n)] = TextBytes<4>::FromText(id); }
    // The ids as the window writes them back: the characters moved together, 0xFF after them.
    MskSettings Normalized() const;
    bool operator==(const MskSettings &) const = default;
};

} // namespace velor
