#pragma once

#include "core/radiolink/transfer_plan.h"
#include "gui/widgets/program_state.h"

#include <QDialog>

#include <memory>

class QLabel;

namespace velor {

class CloneTransfer;
class QSerialPortLink;
class SerialTrace;

// The clone window: borderless and modal, one status line in a large font; runs the clone transfer of
// its plan and closes itself when it ends. Sets the program-wide TransferDirection from the plan.
class frmClone : public QDialog {
    Q_OBJECT
public:
    // A read lands in `target` when one is given (a verify compares it and commits nothing), otherwise
    // in the program's image.
    frmClone(ProgramState &state, QWidget *starter, const TransferPlan &plan, MemoryImage *target = nullptr);
    ~frmClone() override;

    // Starts the transfer (TransferDatas) and shows the window modally until it closes.
    void Run();
    // Leaves out "Reading completed!" / "Writing completed!": the starter shows its own result.
    void SetQuietCompletion(bool quiet) { quietCompletion = quiet; }
    // True when a read brought every block and the image now holds them.
    bool ReadCommitted() const;
    bool TransferComplete() const;
    const CloneTransfer &Engine() const { return *engine; }
    QLabel *StatusLabel() const { return status; }

    // Ends the transfer the way Cancel does (the end command goes out, then the window closes and the
    // port with it); a close already under way is left to finish. For the program's end on a signal.
    void EndTransfer();

    // The serial device a transfer opens: the --port override or the chosen port.
    static QString DeviceFor(ProgramState &state);
    // How the port is named in messages: "/dev/ttyUSB0 (FT232R USB UART)", or the device as given.
    static QString PortName(ProgramState &state, const QString &device);
    // The serial trace of this window's transfer, in the log folder; empty before Run.
    QString TracePath() const;
    // How many traces of transfers the log folder keeps.
    static constexpr int kKeptTraces = 10;

protected:
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    ProgramState &state;
    QWidget *starter;
    QSerialPortLink *link;
    CloneTransfer *engine;
    QLabel *status;
    std::unique_ptr<SerialTrace> trace;
    QString directionText; // "Now Reading !" or "Now Writting !" in the window's language
    bool done = false;
    bool quietCompletion = false;
};

} // namespace velor
