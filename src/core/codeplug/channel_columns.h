#pragma once

#include "core/codeplug/channel.h"
#include "core/codeplug/field_table.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <span>

namespace velor {

// The columns of the channel grid, described once: the channel grid, the VFO editor, the clipboard, the
// printed channel list and the image compare all read these rows. A row says what its column is called,
// how its cells are edited, how wide it is, and how a channel's value becomes the cell's text and back.

namespace col {
constexpr int Number = 0, Rx = 1, Tx = 2, Decode = 3, Encode = 4, Power = 5, ScanAdd = 6, Duplex = 6,
              Bandwidth = 7, Bcl = 8, PttId = 9, Name = 10, ScramblerNo = 11, Vox = 12, Compander = 13,
              Option = 14, Scrambler = 15, OptSignal = 16, AutoResponse = 17, Count = 18;
} // namespace col

using RowTexts = std::array<QString, col::Count>;

// How a column's cells are edited in place.
enum class CellKind {
    None,      // the cell only shows its value (a value may still be pasted into it)
    Frequency, // a frequency in MHz, typed into a text box
    Offset,    // a VFO's transmit offset in MHz, typed into a text box
    Tone,      // a tone, chosen or typed in the tone drop-down
    List,      // one of the column's items, chosen from a drop-down list
    Name,      // the channel name, typed into a text box
};

// One column. A channel's value reaches its cell through `text` (frequencies, tones, the name) or
// through `get` and the item texts of `values` (every other column); a value comes back through `set`
// (a list value, pasted or chosen) or the column's typing rules (the text columns).
struct ChannelColumn {
    int id = 0; // the column's place in the grid (col::)
    Label header{};
    CellKind kind = CellKind::None;
    int width = 0;       // in points (1/72 inch), when shown
    bool hidden = false; // the grid keeps the column at width 0
    // The stored values with their item texts, listed in the order the editor offers them (Wide before
    // Narrow); the first `offered` items are offered (-1: all), the others only shown.
    ValueRule values{};
    int offered = -1;
    int (*get)(const Channel &) = nullptr;
    void (*set)(Channel &, int) = nullptr; // null: the value is shown only, never stored from this column
    QString (*text)(const Channel &, int language) = nullptr;
    // A text column's value taken over from another channel (the field itself, not its text).
    void (*take)(Channel &to, const Channel &from) = nullptr;
};

// The memory channel grid's columns, indexed by their id (col::Number .. col::AutoResponse).
std::span<const ChannelColumn> ChannelColumns();
// The VFO editor's grids: VFO A and B (column 2 their transmit offset, column 6 their offset direction,
// no name) and the call channel (a transmit frequency, neither Scan Add nor name). Records other than
// channels are shown and edited as a Channel holding them (AsChannel, ChannelRecordOf).
std::span<const ChannelColumn> VfoColumns();
std::span<const ChannelColumn> CallColumns();

// A column's header in `language`.
QString ColumnHeader(const ChannelColumn &column, int language);
// What the cell of `column` shows for `ch` in `language`.
QString CellText(const ChannelColumn &column, const Channel &ch, int language);
// Every cell of a row (column 0, the row's caption, is left empty).
RowTexts CellTexts(std::span<const ChannelColumn> columns, const Channel &ch, int language);
// True when the column holds a value of the channel of its own: a text column, or a list column whose
// value can be set (not Option, which shows bits of other columns).
bool Stores(const ChannelColumn &column);
// True when two channels differ in the column's value.
bool Differs(const ChannelColumn &column, const Channel &a, const Channel &b);
// Takes the column's value of `from` into `to`.
void TakeValue(const ChannelColumn &column, Channel &to, const Channel &from);

// The items a list column's editor offers, in list order.
QStringList OfferedItems(const ChannelColumn &column, int language);
// The stored value of the offered item at `index`; nullopt for none.
std::optional<int> OfferedValue(const ChannelColumn &column, int index);
// The stored value an item text names, in either language and any case, spaces around it aside (every
// item, offered or only shown); nullopt when none does.
std::optional<int> ValueOfText(const ChannelColumn &column, const QString &text);
// Stores a value of a list column into a channel, with the rule the record keeps: the PTT ID is Off while
// optional signalling is set. False when the column stores no value.
bool SetValue(const ChannelColumn &column, Channel &ch, int value);

// A VFO or call channel record as a Channel, and back, for the columns.
Channel AsChannel(const ChannelRecord &record);
void ChannelRecordOf(const Channel &ch, ChannelRecord &record);

} // namespace velor
