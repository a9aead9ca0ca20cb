#pragma once

#include "core/i18n/reason.h"
#include "core/radiolink/port_info.h"

#include <QString>
#include <QStringList>

namespace velor {

constexpr int kPortCount = 20;

// The port transfers use, as its caller holds it: the chosen COM number (1..20), the identity of the
// device behind it (empty while none was chosen; see PortIdentity and ComIdentity), and a device given
// for this session only with --port, which wins over both.
struct PortSelection {
    int comPortNumber = 1;
    QString identity;
    QString override;
};

// Orders device names the way COM numbers follow them: USB adapters first (ttyUSB*, then ttyACM*), then
// the rest, each group in natural order.
QStringList OrderPortDevices(QStringList names);
// The device COMn stands for (n = 1..20); empty when the machine has fewer ports.
QString DeviceForPort(int comPortNumber, const QStringList &devices);
// A device given on the command line: a path stays a path, a bare name becomes /dev/NAME.
QString DeviceFromArgument(const QString &argument);

// The ports of a source in COM-number order (as PortDevices orders their device names).
QList<PortInfo> OrderedPorts(const PortInfoSource &source);
// The COM number (1..20) a port of that ordered list stands for; 0 when it has none (past COM20).
// On Windows the number is the system's own ("COM7" is 7).
int ComNumberOf(const QList<PortInfo> &ordered, int index);
// The index in the ordered list of the port behind COMn; -1 when there is none.
int PortIndexOf(const QList<PortInfo> &ordered, int comPortNumber);

// The identity stored for a COM number that had no device when it was chosen.
QString ComIdentity(int comPortNumber);

// What a transfer will use, and why.
struct PortChoice {
    QString device;         // the device to open; empty when nothing stands behind the choice
    int comPortNumber = 0;  // 1..20; 0 with the --port override
    int index = -1;         // into the ordered ports; -1 when the device is not among them
    bool automatic = false; // nothing was chosen: the only USB serial adapter present
    bool override = false;  // the --port device of this session
};

// The port a transfer uses: the --port override; else the chosen port found by its identity wherever it
// is in the list now; else, when nothing was chosen and exactly one USB serial adapter is present, that
// adapter; else the device behind COM`ComPortNumber`.
PortChoice ResolvePort(const PortSelection &selection, const QList<PortInfo> &ordered);
// The device a transfer opens; "COMn" when no device stands behind the choice (the open then fails and
// says so).
QString ChosenDevice(const PortSelection &selection, const PortInfoSource &source);
// One line for the status strip: the COM number and the device behind it.
Reason PortStatus(const PortSelection &selection, const PortInfoSource &source);
// How a port is named to the user: "/dev/ttyUSB0 (FT232R USB UART)".
QString PortLabel(const PortInfo &port);

// Brings back a choice an earlier run stored: the device identity and, as text, the COM number it had
// when chosen (a number that is not one of 1..20 is ignored; a number chosen without a device brings
// its own). Nothing changes when no identity was stored.
void RestorePortChoice(PortSelection &selection, const QString &storedIdentity, const QString &storedNumber);
// The chosen adapter may sit at another position now: its COM number follows it.
void FollowChosenPort(PortSelection &selection, const PortInfoSource &source);

// Who holds a serial device, as its lock file tells: serial programs leave "LCK..ttyUSB0" in a lock
// folder, holding their process number (as text, or as a binary number in old programs).
struct PortHolder {
    qint64 pid = 0;       // 0: no lock file, or none that names a process
    QString program;      // the process's name ("minicom"); may be empty
    bool running = false; // that process is still running
    QString lockFile;     // where the lock file is
};
// The folders serial programs keep their lock files in.
QStringList LockFolders();
// Looks for the device's lock file in `folders`.
PortHolder FindPortHolder(const QString &device, const QStringList &folders = LockFolders());
// True when the system's words say that another program has the device (a lock or a busy device).
bool SaysInUse(const QString &systemText);
// "in use by minicom (process 1234)", or "in use by another program" when no lock file tells.
Reason InUse(const PortHolder &holder);

// What the system shows of a device that could not be opened.
struct DeviceFacts {
    bool exists = false;     // the device file is there
    bool accessible = false; // this user may read and write it
    QString group;           // the group that owns it ("dialout")
    PortHolder holder;       // who holds it, when it is in use
};
DeviceFacts ProbeDevice(const QString &device);
// Why a port could not be opened: the device as the user knows it ("/dev/ttyUSB0 (FT232R USB UART)"),
// the reason in plain words and the usual fix, and the system's own text.
struct OpenFailure {
    QString deviceLabel;
    Reason reason;
    Reason fix;                      // unset when there is no usual fix
    QString systemText;              // the system's own words; may be empty
    bool reasonIsSystemText = false; // the reason is the system's words themselves (no need to repeat them)

    // The message: the reason on the first line, the fix on the next, then the system's words.
    ReasonLines Lines() const;
    QString Text(int language) const { return LinesText(Lines(), language).join(QLatin1Char('\n')); }
};
OpenFailure ExplainOpenFailure(const QString &deviceLabel, const QString &systemText,
                               const DeviceFacts &facts);
// The same, with the facts read from the system and the device's description from `source`.
OpenFailure ExplainOpenFailure(const QString &device, const QString &systemText,
                               const PortInfoSource &source);

} // namespace velor
