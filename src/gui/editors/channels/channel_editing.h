#pragma once

#include "core/codeplug/channel.h"
#include "core/codeplug/channel_codec.h"
#include "core/codeplug/channel_values.h"
#include "core/config/program_state.h"
#include "gui/widgets/grid_editing.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

class QTableView;

namespace velor {

// The 18 columns the channel grid and the VFO editor share.
namespace col {
constexpr int Rx = 1, Tx = 2, Decode = 3, Encode = 4, Power = 5, ScanAdd = 6, Duplex = 6, Bandwidth = 7,
              Bcl = 8, PttId = 9, Name = 10, ScramblerNo = 11, Vox = 12, Compander = 13, Option = 14,
              Scrambler = 15, OptSignal = 16, AutoResponse = 17, Count = 18;
} // namespace col

using RowTexts = std::array<QString, col::Count>;

// Which columns the channel grid shows; the VFO editor hides the same ones (12, 14, 17).
std::array<bool, col::Count> ColumnVisibility();

// The header text of a channel grid column (row 0).
QString ColumnHeader(int column, int language);
// The items a list column offers in its editor, in list order.
QStringList ColumnItems(int column, int language);

// The texts of a record's columns 1-5, 7-9 and 11-17 in `language`, produced from its values (columns 6
// and 10 are the caller's). The record is one as the editors keep it: frequencies already normalised.
// Encode is empty while there is no transmit frequency.
RowTexts RecordTexts(const ChannelRecord &r, int language);

// The list columns by value. ItemValue: the stored value of the item at `index` of the column's list
// (ColumnItems order; Wide comes before Narrow, Opt Signal offers None, DTMF, MSK); -1 for none.
int ItemValue(int column, int index);
// Sets a list column of the record shared by the channels and the VFOs (not Scan Add or Duplex, which
// are the windows' own); false when the column has no such field.
bool SetListValue(ChannelRecord &r, int column, int value);
// The stored value a pasted list text names, in either language (any case); nullopt when none does.
// `valueTexts` gives the texts indexed by value for a language.
std::optional<int> ListValueFromText(const QString &text, const std::function<QStringList(int)> &valueTexts);
// The texts of a list column indexed by stored value, for ListValueFromText (empty for other columns).
QStringList ValueTexts(int column, int language);

// The in-place editors the channel grid and the VFO editor share: frequency boxes in columns 1-2 (Esc as
// given), tone drop-downs in 3-4 with their key rule, lists in 5-16 (not 10) with the given items; the
// redirect to an empty receive or transmit frequency, and Enter leaving Decode past an empty Encode.
void ConfigureChannelEditing(GridEditing &edit, EscRule frequencyEsc,
                             std::function<QChar(QChar typed, const KeyEdit &edit)> toneKey,
                             std::function<QStringList(int column)> listItems);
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
