#pragma once

#include "core/codeplug/item_compare.h"
#include "gui/widgets/program_state.h"

#include <QDialog>

#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace velor {

// The open configuration compared with another one (a data file, a backup): every item that differs,
// grouped by part (the channels, the VFOs and the call channel, each settings window, the bytes no setting
// owns) with both values. A filter narrows the list; "Take the Other Value" puts the other configuration's
// value of the selected items (or of every item of a selected group) into the open one as one undo step;
// the list can be exported as text. Modal.
class frmCompare : public QDialog {
    Q_OBJECT
public:
    frmCompare(ProgramState &state, const MemoryImage &other, const QString &otherName,
               QWidget *parent = nullptr);

    QLabel *lblSummary;
    QLineEdit *txtFilter;
    QTreeWidget *tvwDifferences;
    QPushButton *cmdTake;
    QPushButton *cmdExport;
    QPushButton *cmdClose;

    // The items the list holds, in its order.
    const std::vector<ItemDifference> &Differences() const { return items; }
    // Takes the other value of the selected items: one step of the history.
    void TakeSelected();
    // Writes the list as text lines ("Channel 12 (RPT12): RX Freq 146.94000 → 147.12000") to `path`.
    bool ExportText(const QString &path);

    // What the window changed is in the configuration already: closing it any way (Esc, the title bar)
    // closes it as Close does, so the grids reload what it took.
    void reject() override { accept(); }

private:
    void Reload();
    void ApplyFilter();
    void UpdateButtons();

    ProgramState &state;
    MemoryImage other;
    QString otherName;
    std::vector<ItemDifference> items;
};

// Compare With File and Compare With Backup: asks for the data file (in the backup folder for a backup)
// and makes the compare window; null when cancelled or when the file cannot be read (said first).
std::unique_ptr<QDialog> CompareWithFile(ProgramState &state, QWidget *parent);
std::unique_ptr<QDialog> CompareWithBackup(ProgramState &state, QWidget *parent);

} // namespace velor
