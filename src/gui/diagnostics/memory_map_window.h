#pragma once

#include "gui/widgets/program_state.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace velor {

class GridEditing;

// The memory map: the whole image as a hexadecimal dump, any byte editable.
class frmMemoryMap : public QDialog {
    Q_OBJECT
public:
    frmMemoryMap(ProgramState &state, QWidget *parent = nullptr);

    QTableWidget *msgMemory;
    QLineEdit *txtMemory;
    QLineEdit *TxtAddr;
    QLabel *LblValue;
    QPushButton *cmdOK;
    QPushButton *cmdCancel;
    GridEditing &Editing() { return *editing; }

    // Writes every cell back into the image (OK).
    void Save();
    // Applies the address box (as Enter or leaving it does).
    void ApplyAddress();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ProgramState &state;
    GridEditing *editing;
    QString rememberedAddress;
};

} // namespace velor
