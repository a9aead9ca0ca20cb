#pragma once

#include "core/codeplug/channel.h"
#include "core/codeplug/channel_columns.h"
#include "gui/editors/channels/channel_editing.h"
#include "gui/editors/channels/channel_entry.h"
#include "gui/widgets/child_editor.h"
#include "gui/widgets/program_state.h"

#include <QVariant>
#include <QWidget>

#include <array>

class QComboBox;
class QLineEdit;
class QTableView;

namespace velor {

class GridEditing;
class RecordTableModel;
struct RowView;

// The VFO editor: VFO A and B in one grid, the call channel in another. The window keeps the three
// records as values; every accepted edit is stored into the image at once and announced by one
// configurationEdited().
class frmVFO : public ChildEditor {
    Q_OBJECT
public:
    explicit frmVFO(ProgramState &state, QWidget *parent = nullptr);
    ~frmVFO() override;

    void RefreshChannel() override;
    void SaveData() override;
    QSize sizeHint() const override;

    std::array<QTableView *, 2> GridCH{};
    QLineEdit *TxtChannel;
    std::array<QComboBox *, 2> CboChannel{};
    GridEditing &Editing(int grid) { return *editing[size_t(grid)]; }

    bool eventFilter(QObject *watched, QEvent *event) override;

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void SetupGrid(int g);
    void Commit(int g, int row, int column, const QString &text);
    // The one commit rule of a cell, for the in-place editors and the table model alike: a text as typed,
    // or for a list column the stored value of an item (an int). True when the record took it.
    bool EditCell(int g, int row, int column, const QVariant &value);
    // The record a grid row shows (VFO A, VFO B or the call channel).
    ChannelRecord &RecordAt(int g, int row);
    // What a grid row shows: its record's values in the current language.
    RowView RecordView(int g, int row) const;
    // Stores the three records into the image; true when the image changed.
    bool StoreAll();
    void FitGridHeights();

    ProgramState &state;
    std::array<GridEditing *, 2> editing{};
    std::array<RecordTableModel *, 2> models{};
    ToneListTyping toneTyping;
    std::array<VfoRecord, 2> vfos{};
    CallChannel call;
};

} // namespace velor
