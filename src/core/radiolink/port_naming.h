#pragma once

#include "core/radiolink/port_info.h"

#include <QString>
#include <QStringList>

namespace velor {

struct Session;
class SettingsStore;

constexpr int kPortCount = 20;

// The program's list of serial devices: the state's, made on first use (the machine's ports, scanned once
// and kept up to date).
PortInfoSource &SerialPorts(Session &state);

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
PortChoice ResolvePort(const Session &state, const QList<PortInfo> &ordered);
// The device a transfer opens; "COMn" when no device stands behind the choice (the open then fails and
// says so).
QString ChosenDevice(const Session &state, const PortInfoSource &source);
// One line for the status strip: the COM number and the device behind it, in the interface language.
QString PortStatusText(const Session &state, const PortInfoSource &source);
// How a port is named to the user: "/dev/ttyUSB0 (FT232R USB UART)".
QString PortLabel(const PortInfo &port);

// Settings values of the chosen port.
constexpr const char *kComPortValue = "ComPort";             // the device identity
constexpr const char *kComPortNumberValue = "ComPortNumber"; // its COM number when it was chosen
// Brings back the chosen port: the identity, and the COM number it has now (or had when chosen).
void RestorePortChoice(Session &state, const SettingsStore &settings, const PortInfoSource &source);
// The same in two steps, for a start that does not wait for the ports to be scanned: the stored choice
// (the identity and the COM number it had when chosen), then the number of the position its adapter
// has now.
void RestorePortChoice(Session &state, const SettingsStore &settings);
void FollowChosenPort(Session &state, const PortInfoSource &source);
// Remembers the chosen port; nothing is written while none was chosen.
void StorePortChoice(const Session &state, SettingsStore &settings);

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
QString InUseText(const PortHolder &holder, int language);

// What the system shows of a device that could not be opened.
struct DeviceFacts {
    bool exists = false;     // the device file is there
    bool accessible = false; // this user may read and write it
    QString group;           // the group that owns it ("dialout")
    PortHolder holder;       // who holds it, when it is in use
};
DeviceFacts ProbeDevice(const QString &device);
// The message for a port that could not be opened: the device as the user knows it ("/dev/ttyUSB0
// (FT232R USB UART)"), the reason in plain words and the usual fix, then the system's own text.
QString ExplainOpenFailure(const QString &deviceLabel, const QString &systemText, const DeviceFacts &facts,
                           int language);
// The same, with the facts read from the system and the device's description from `source`.
QString ExplainOpenFailure(const QString &device, const QString &systemText, int language,
                           const PortInfoSource &source);

} // namespace velor
