#pragma once

#include "core/radiolink/port_info.h"
#include "gui/widgets/program_state.h"

#include <QDialog>

#include <array>

class QLabel;
class QPushButton;
class QRadioButton;
class QTreeWidget;

namespace velor {

// The port window: the machine's serial devices with what the system tells about them, and the numbers
// COM1-COM20 in five rows of four. OK sets ComPortNumber and the chosen device's identity.
class frmComPort : public QDialog {
    Q_OBJECT
public:
    // `ports` lists the serial devices (the program's list when null, looked at again as the window
    // opens); it must outlive the window.
    frmComPort(ProgramState &state, QWidget *parent = nullptr, PortInfoSource *ports = nullptr);
    ~frmComPort() override;

    std::array<QRadioButton *, 20> OptComPort{};
    QTreeWidget *lstPorts;
    QLabel *lblNote;
    QPushButton *CmdRefresh;
    QPushButton *CmdOk;
    QPushButton *CmdCancel;

    // Lists the devices again, keeping the selected device selected wherever it is now; `rescan` looks
    // at the machine again first (the Refresh button) instead of showing the list as last scanned.
    void RefreshPorts(bool rescan = false);
    // The devices as listed now, in COM-number order.
    const QList<PortInfo> &Ports() const { return ordered; }

private:
    void Confirm();
    void SelectNumber(int comPortNumber);
    int CheckedNumber() const;

    ProgramState &state;
    PortInfoSource *source;
    QList<PortInfo> ordered;
    bool syncing = false;
};

} // namespace velor
