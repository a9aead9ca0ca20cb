#pragma once

#include "core/codeplug/channel_columns.h"
#include "gui/widgets/grid_editing.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <span>

class QTableView;

namespace velor {

// The in-place editors of a grid with the given columns, by each column's kind: frequency and offset
// boxes (Esc as given), tone drop-downs with their key rule, lists with the items the column offers in
// the current language (`language` is asked each time a list opens); the name box is the window's own.
// Also the redirect to an empty receive or transmit frequency, and Enter leaving Decode past an empty
// Encode.
void ConfigureChannelEditing(GridEditing &edit, std::span<const ChannelColumn> columns, EscRule frequencyEsc,
                             std::function<QChar(QChar typed, const KeyEdit &edit)> toneKey,
                             std::function<int()> language);
// Sets up a grid's column widths from its columns: each shown column as wide as its row says, widened to
// fit both languages' headers (and a full frequency in the frequency columns); hidden ones at width 0.
void SetupColumnWidths(Grid &grid, std::span<const ChannelColumn> columns);
// A column width in points: the given width, widened to fit both languages' headers (and a full
// frequency in the frequency columns).
int FittedWidth(int points, const QTableView *table, const QStringList &headers, bool frequency);
// Widens every shown column whose header, as it reads now, needs more room than the column has (a
// language other than English and Chinese); never narrows one.
void WidenToHeaders(QTableView *table);

// Typing in a tone drop-down list (the VFO editor's): digits, "." and "D" select the first item that starts
// with what has been typed since the list opened, and Backspace takes the last typed character back (all
// of it: the item the list opened on). A key that continues no item starts a new search from the item
// after the shown one, so a repeated "D" steps through the DCS codes. Digits are ignored while a DCS
// code is shown and no "D" has been typed.
class ToneListTyping {
public:
    void Start(int openedIndex);
    // Forgets what has been typed (Esc has put the old tone back).
    void Forget() { search.clear(); }
    // The item to show after `key` (QChar(u'\b') for Backspace), or nullopt when the key is ignored.
    std::optional<int> Key(const QStringList &items, int current, QChar key);

private:
    QString search;
    int opened = -1;
};

// Key rules of the frequency boxes and tone drop-downs. FrequencyKey is the key that opens a frequency
// box; the others judge the text as the key leaves it: a frequency has one point at most, a tone text
// stays the beginning of a tone ("D" and up to three octal digits, then "N" or "I"; or up to three
// digits and one decimal), letters made upper case.
QChar FrequencyKey(QChar typed);
QChar FrequencyEditKey(QChar typed, const KeyEdit &edit);
QChar ChannelToneKey(QChar typed, const KeyEdit &edit);
QChar ListKey(QChar typed);

} // namespace velor
