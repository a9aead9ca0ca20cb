#pragma once

#include "core/config/program_state.h"
#include "gui/editors/channels/channel_columns.h"
#include "gui/shell/child_editor.h"

#include <QWidget>

#include <array>

class QComboBox;
class QLineEdit;
class QTableWidget;

namespace velor {

class GridEditing;

// The memory channel grid: 128 rows, one per channel, edited in place.
class frmChannel : public QWidget, public ChildEditor {
    Q_OBJECT
public:
    explicit frmChannel(ProgramState &state, QWidget *parent = nullptr);
    ~frmChannel() override;

    void RefreshChannel() override;
    void SaveData() override;

    QTableWidget *ChannelGrid;
    QLineEdit *TxtChannel;
    std::array<QComboBox *, 2> CboChannel{};
    GridEditing &Editing() { return *editing; }
    Grid &GetGrid();
    // True when the channel's receive-frequency cell is set (the priority list reads this).
    bool ChannelInUse(int channel);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void SetupColumns();
    void LoadRow(int c);
    void ClearRow(int c);
    void FillDefaults(int c, const QString &frequency);
    void Commit(int row, int column, const QString &text, const QString &oldText);

    ProgramState &state;
    GridEditing *editing;
};

} // namespace velor
