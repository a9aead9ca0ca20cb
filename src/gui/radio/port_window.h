#pragma once

#include "core/config/program_state.h"

#include <QDialog>

#include <array>

class QPushButton;
class QRadioButton;

namespace velor {

// The port window: COM1-COM20 in five rows of four; changes only ComPortNumber.
class frmComPort : public QDialog {
    Q_OBJECT
public:
    frmComPort(ProgramState &state, QWidget *parent = nullptr);

    std::array<QRadioButton *, 20> OptComPort{};
    QPushButton *CmdOk;
    QPushButton *CmdCancel;

private:
    void Confirm();
    ProgramState &state;
};

} // namespace velor
