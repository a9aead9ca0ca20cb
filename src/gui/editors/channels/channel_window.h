#pragma once

#include "core/codeplug/channel.h"
#include "core/codeplug/channel_columns.h"
#include "core/codeplug/channel_sets.h"
#include "gui/editors/channels/channel_editing.h"
#include "gui/editors/channels/channel_entry.h"
#include "gui/editors/channels/channel_rows.h"
#include "gui/widgets/child_editor.h"
#include "gui/widgets/program_state.h"

#include <QVariant>
#include <QWidget>

#include <array>
#include <bitset>
#include <vector>

class QAction;
class QComboBox;
class QLineEdit;
class QTableView;

namespace velor {

class ChannelFilterBar;
class GridEditing;
class RecordTableModel;
struct RowView;

// The memory channel grid: 128 rows, one per channel, edited in place. The window keeps the channels as
// values; the cells show them in the current language. Every accepted edit is stored into the image at
// once (as the write-back rules normalise it) and announced by one configurationEdited().
class frmChannel : public ChildEditor {
    Q_OBJECT
public:
    explicit frmChannel(ProgramState &state, QWidget *parent = nullptr);
    ~frmChannel() override;

    void RefreshChannel() override;
    // Commits an open editor and writes every channel into the image again (edits are already there).
    void SaveData() override;

    // Above the grid: shows only the rows that match (the rows keep their channel numbers).
    ChannelFilterBar *FilterBar;
    QTableView *ChannelGrid;
    QLineEdit *TxtChannel;
    std::array<QComboBox *, 2> CboChannel{};
    GridEditing &Editing() { return *editing; }
    Grid &GetGrid();
    // True when the channel's receive-frequency cell is set (the priority list reads this).
    bool ChannelInUse(int channel) override;
    // Channel c (1-128) as the window holds it.
    const Channel &ChannelAt(int c) const { return channels[size_t(c - 1)]; }
    // Applies a text to a cell of channel c as if typed and committed there (one user action); the
    // reason when it is refused, which the status strip shows too.
    Entry TypeCell(int c, int column, const QString &text);
    // The one commit rule of a cell, for the in-place editors and the table model alike: a text as typed,
    // or for a list column the stored value of an item (an int).
    Entry EditCell(int c, int column, const QVariant &value);

    // The rows a row operation works on: the whole rows selected (by their headers with a click, Shift,
    // Ctrl, or Ctrl+A) that the filter shows, or the current row when none is (none when it is hidden).
    std::vector<int> TargetRows() const;
    // True when the filter shows channel c's row.
    bool RowShown(int c) const;
    // The rows the filter shows, in order (every row without a filter).
    std::vector<int> ShownRows() const;
    // Shows the rows the filter bar lets through, hides the others (Ctrl+Shift+F goes to the bar). Rows
    // are judged when the filter changes and when the window reloads, not on every edit: a row edited
    // so that it no longer matches stays in sight until then.
    void ApplyFilter();
    // Clears the filter: every row shown again.
    void ClearFilter();
    // Row operations (context menu and keys); each is one user action and one configurationEdited().
    // Insert an empty channel at the first target row (refused with a message when channel 128 is used).
    void InsertChannel();
    // Empty the target channels (several after a question).
    void DeleteChannels();
    // Take the target channels out, the following ones moving up (several after a question).
    void DeleteAndMoveUp();
    // Move the target channels one row up (-1) or down (+1); the selection moves with them.
    void MoveChannels(int step);
    // Sort the selected rows (all rows when fewer than two are selected).
    void SortChannels(SortKey key);
    // The target rows onto the clipboard as tab-separated text with a header line (Ctrl+C); Cut also
    // empties them (Ctrl+X).
    // The row commands of the context menu, in menu order (null between groups).
    const std::vector<QAction *> &RowActions() const override { return rowActions; }
    void CopyRows();
    void CutRows();
    // Pastes the clipboard's text (Ctrl+V): whole rows after a header line, otherwise values into the
    // cells from the current one; the status strip says what was pasted and what was not, and why.
    void PasteRows();
    // The same with a given text (what the clipboard would hold).
    void PasteFrom(const QString &text);
    // Ctrl+F: asks what to find, then goes to the next channel after the current row whose name holds
    // the text or whose frequency or tone begins with it (case does not matter), wrapping round.
    void Find();
    // F3 / Shift+F3: the next or the previous such channel; false (and a note in the status strip)
    // when no channel matches.
    bool FindAgain(int step);
    // The text of the last search (what Ctrl+F asked for).
    QString findText;
    // Edit > Insert Channel Set...: asks which ready set, then puts it in (below).
    void InsertChannelSet();
    // Puts a ready channel set into the free channels from the current row on, never over a channel in
    // use, in one step; the channels left out (outside the bands, no free channel) are named in a
    // message, the channels taken in the status strip. The channels that took one.
    std::vector<int> InsertChannelSet(const ChannelSet &set);
    // Edit > Channel Properties... (Ctrl+E): a form of the target channels' values; the fields changed
    // there are set in every one of them in one step, and the values a channel refused are named. Empty
    // rows among the targets are left as they are; with no channel among them, a message says so.
    void EditProperties();

    bool eventFilter(QObject *watched, QEvent *event) override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void SetupColumns();
    // What channel c's row shows: its values in the current language.
    RowView ChannelView(int c) const;
    // Takes a new value for channel c: normalised as it is written back, stored into the image, shown.
    // True when the channel changed.
    bool Keep(int c, const Channel &ch);
    void Commit(int row, int column, const QString &text);
    // Shows channel c's offset in the status strip; on moving to a row without one, takes away an
    // offset shown for the row before.
    void ShowOffset(int c, bool rowChanged = false);
    // Takes the channels of a row operation: stores every changed one, lets the channel reference of
    // the option row follow its channel, shows them; one configurationEdited() when anything changed.
    bool Apply(const Rearranged &next);
    void SetupRowActions();
    void CaptionRowActions();
    void ShowRowMenu(const QPoint &globalPos);
    void SelectRows(const std::vector<int> &rows);
    // Several whole rows are selected and `row` is one of them.
    bool SetsSeveral(int row) const;
    // The rows a value chosen in cell (row, column) goes to: the whole rows selected, or the cells
    // selected down the column, when there are several and the cell is among them; otherwise the row.
    std::vector<int> EditRows(int row, int column) const;
    // Sets a tone typed or copied into the given rows: in `column`, or both ways. One step.
    void ApplyTone(const std::vector<int> &rows, int column, const QString &text, bool bothWays);
    // "=" on a tone cell: the tone of the other direction copied into it (an open tone editor: its
    // tone set both ways); then on to the Name cell.
    bool ToneBothWaysKey(QObject *watched);
    // Jumps to the Name cell of the current row.
    void GoToName();
    // The whole rows selected that the filter shows, in order.
    std::vector<int> SelectedRows() const;
    // The first row shown from `row` on (wrapping round after 128 when `wrap`); 0 when none is.
    int ShownFrom(int row, bool wrap) const;
    // The rows channels move along in a row operation (delete and move up, paste): the rows shown under a
    // filter, every row (empty) without one.
    std::vector<int> Lane() const;
    // The row count beside the filter.
    void ShowCount();

    ProgramState &state;
    GridEditing *editing;
    RecordTableModel *model;
    std::array<Channel, kChannelCount> channels{};
    // Rows made by typing a frequency into an empty row since the last refresh: their hidden Option and
    // AutoResponse columns show "Off" as a new row's defaults say, not the bits of the new record.
    std::bitset<kChannelCount> createdRows;
    // The status strip's last text from this window was a row's offset.
    bool offsetShown = false;
    // The row operations in menu order (null for a separator).
    std::vector<QAction *> rowActions;
};

} // namespace velor
