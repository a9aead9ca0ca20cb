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

// The VFO editor: VFO A and B in one grid, the call channel in another.
class frmVFO : public QWidget, public ChildEditor {
    Q_OBJECT
public:
    explicit frmVFO(ProgramState &state, QWidget *parent = nullptr);
    ~frmVFO() override;

    void RefreshChannel() override;
    void SaveData() override;
    QSize sizeHint() const override;

    std::array<QTableWidget *, 2> GridCH{};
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
    int RecordOf(int g, int row) const;
    void FitGridHeights();

    ProgramState &state;
    std::array<GridEditing *, 2> editing{};
    ToneListTyping toneTyping;
};

} // namespace velor
