#pragma once

#include "gui/widgets/program_state.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace velor {

// The side key PF2 function (and the hidden second key).
class frmKeyAssign : public QDialog {
    Q_OBJECT
public:
    frmKeyAssign(ProgramState &state, QWidget *parent = nullptr);
    QLabel *lblKey;
    QComboBox *cboAssign;
    QLabel *lblKey2;
    QComboBox *cboAssign2;
    QPushButton *cmdOK;
    QPushButton *cmdCancel;

private:
    ProgramState &state;
};

// The embedded message: 16 single-byte characters at 0x0C50.
class frmEmbMsg : public QDialog {
    Q_OBJECT
public:
    frmEmbMsg(ProgramState &state, QWidget *parent = nullptr);
    QLineEdit *txtMsg;
    QPushButton *cmdClose;

private:
    ProgramState &state;
};

// The stun flags: transmitter and receiver disabled.
class frmStun : public QDialog {
    Q_OBJECT
public:
    frmStun(ProgramState &state, QWidget *parent = nullptr);
    QCheckBox *chkTxStun;
    QCheckBox *chkRxStun;
    std::array<QPushButton *, 2> Command1{};

private:
    ProgramState &state;
};

} // namespace velor
