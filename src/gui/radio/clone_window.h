#pragma once

#include "core/config/program_state.h"

#include <QDialog>

class QLabel;

namespace velor {

class CloneTransfer;
class QSerialPortLink;

// The clone window: borderless and modal, one status line in a large font; runs a clone transfer
// and closes itself when it ends.
class frmClone : public QDialog {
    Q_OBJECT
public:
    frmClone(ProgramState &state, QWidget *starter);
    ~frmClone() override;

    int DataStep = 0;
    int ExitStep = 252;
    bool ShowPrg = true;

    // Starts the transfer (TransferDatas) and shows the window modally until it closes.
    void Run();
    // True when a read brought every block and the image now holds them.
    bool ReadCommitted() const;
    bool TransferComplete() const;
    CloneTransfer &Engine() { return *engine; }
    QLabel *StatusLabel() const { return status; }

    // The serial device a transfer opens: the --port override or the chosen port.
    static QString DeviceFor(const ProgramState &state);

protected:
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    ProgramState &state;
    QWidget *starter;
    QSerialPortLink *link;
    CloneTransfer *engine;
    QLabel *status;
    bool done = false;
};

} // namespace velor
