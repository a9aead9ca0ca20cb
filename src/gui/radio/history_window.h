#pragma once

#include "core/datafile/backup_history.h"
#include "gui/widgets/program_state.h"

#include <QDialog>

#include <vector>

class QLabel;
class QPushButton;
class QTreeWidget;

namespace velor {

// File > History: every configuration the radio has had, as the backups kept after reads and before
// writes, imports and band changes, newest first: when, what made it, the port, and what changed against
// the one before. A backup can be opened as the configuration, compared with the open one, restored into
// it (one undo step) or deleted. Modal.
class frmHistory : public QDialog {
    Q_OBJECT
public:
    frmHistory(ProgramState &state, QWidget *parent = nullptr);

    QLabel *lblFolder;
    QTreeWidget *tvwBackups;
    QPushButton *cmdOpen;
    QPushButton *cmdCompare;
    QPushButton *cmdRestore;
    QPushButton *cmdDelete;
    QPushButton *cmdClose;

    const std::vector<BackupEntry> &Entries() const { return entries; }
    // The buttons' actions on the selected backup.
    void OpenSelected();
    void CompareSelected();
    void RestoreSelected();
    void DeleteSelected();

    // What the window changed is in the configuration already: closing it any way (Esc, the title bar)
    // closes it as Close does, so the grids reload what it took.
    void reject() override { accept(); }

private:
    void Reload();
    void UpdateButtons();
    // The selected backup; null for none.
    const BackupEntry *Selected() const;
    // The selected backup's image; says why when it cannot be read.
    std::optional<MemoryImage> LoadSelected();

    ProgramState &state;
    std::vector<BackupEntry> entries;
};

} // namespace velor
