#pragma once

#include "core/config/program_state.h"
#include "core/radiolink/port_info.h"

#include <QDialog>

#include <array>
#include <memory>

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
    // `ports` lists the serial devices (the machine's when null); it must outlive the window.
    frmComPort(ProgramState &state, QWidget *parent = nullptr, const PortInfoSource *ports = nullptr);
    ~frmComPort() override;

    std::array<QRadioButton *, 20> OptComPort{};
    QTreeWidget *lstPorts;
    QLabel *lblNote;
    QPushButton *CmdRefresh;
    QPushButton *CmdOk;
    QPushButton *CmdCancel;

    // Lists the devices again, keeping the selected device selected wherever it is now.
    void RefreshPorts();
    // The devices as listed now, in COM-number order.
    const QList<PortInfo> &Ports() const { return ordered; }

private:
    void Confirm();
    void SelectNumber(int comPortNumber);
    int CheckedNumber() const;

    ProgramState &state;
    std::unique_ptr<PortInfoSource> systemPorts;
    const PortInfoSource *source;
    QList<PortInfo> ordered;
    bool syncing = false;
};

} // namespace velor
