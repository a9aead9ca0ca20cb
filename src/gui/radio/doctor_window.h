#pragma once

#include "core/radiolink/port_info.h"
#include "gui/widgets/program_state.h"

#include <QDialog>
#include <QList>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace velor {

class CableDoctor;
class QSerialPortLink;
class SerialTrace;

// Program > Check Cable and Radio: every serial port with its chip, driver, permission and holder; a
// check of cable and radio on one port; and the port finder (unplug, Next, plug in, Next), whose port
// becomes the program's port when the window is closed.
class CableDoctorWindow : public QDialog {
    Q_OBJECT
public:
    // `ports` lists the serial devices (the program's list when null); it must outlive the window.
    CableDoctorWindow(ProgramState &state, QWidget *parent = nullptr, PortInfoSource *ports = nullptr);
    ~CableDoctorWindow() override;

    QPlainTextEdit *txtReport;
    QComboBox *cboPort;
    QPushButton *cmdCheck;
    QPushButton *cmdFind;
    QPushButton *cmdNext;
    QLabel *lblFinder;
    QPushButton *cmdClose;

    // The check of the port in the list has finished (or could not start).
    bool Checking() const;

signals:
    void checkFinished();

protected:
    void reject() override;

private:
    void Survey();
    void Check();
    void FinderStep();
    void Finish();

    ProgramState &state;
    PortInfoSource *source;
    QSerialPortLink *link;
    CableDoctor *doctor;
    SerialTrace *trace = nullptr;
    QList<PortInfo> ordered;
    int finderStep = 0;         // 0 idle, 1 waiting for the unplugged cable, 2 for the plugged one
    QStringList beforePlugging; // identities of the ports while the cable was out
    bool portChosen = false;
};

} // namespace velor
