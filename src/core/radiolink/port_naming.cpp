#include "core/radiolink/port_naming.h"

#include "core/i18n/tr.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstring>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <unistd.h>
#endif

namespace velor {

namespace {
int Group(const QString &name) {
    const QString base = name.section(QLatin1Char('/'), -1);
    if (base.startsWith(QLatin1String("ttyUSB")))
        return 0;
    if (base.startsWith(QLatin1String("ttyACM")))
        return 1;
    return 2;
}

// Natural order: "ttyUSB2" before "ttyUSB10".
bool NaturalLess(const QString &a, const QString &b) {
    const auto split = [](const QString &s) {
        qsizetype i = s.size();
        while (i > 0 && s[i - 1].isDigit())
            --i;
        return std::make_pair(s.left(i), s.mid(i).toLongLong());
    };
    return split(a) < split(b);
}

bool DeviceLess(const QString &a, const QString &b) {
    if (Group(a) != Group(b))
        return Group(a) < Group(b);
    return NaturalLess(a, b);
}

const QString kComPrefix = QStringLiteral("com:");

// The COM number of a com-only identity ("com:7"); 0 for any other identity.
int ComOfIdentity(const QString &identity) {
    if (!identity.startsWith(kComPrefix))
        return 0;
    bool ok = false;
    const int n = identity.mid(kComPrefix.size()).toInt(&ok);
    return ok && n >= 1 && n <= kPortCount ? n : 0;
}

// "COM7", in the language it is worded in.
ReasonArg ComName(int n) {
    return ReasonArg::Joined(
        {Reason(/*% "COM" */ QT_TRID_NOOP("txt-1318")), Reason::Words(QString::number(n))});
}

int IndexOfDevice(const QList<PortInfo> &ports, const QString &device) {
    for (int i = 0; i < ports.size(); ++i)
        if (ports[i].device == device || ports[i].stableName == device)
            return i;
    return -1;
}
} // namespace

QStringList OrderPortDevices(QStringList names) {
    std::stable_sort(names.begin(), names.end(), DeviceLess);
    return names;
}

QString DeviceForPort(int comPortNumber, const QStringList &devices) {
    if (comPortNumber < 1 || comPortNumber > devices.size())
        return QString();
    return devices.at(comPortNumber - 1);
}

QString DeviceFromArgument(const QString &argument) {
#ifdef Q_OS_WIN
    return argument;
#else
    if (argument.isEmpty() || argument.contains(QLatin1Char('/')))
        return argument;
    return QStringLiteral("/dev/") + argument;
#endif
}

QList<PortInfo> OrderedPorts(const PortInfoSource &source) {
    QList<PortInfo> ports = source.Ports();
    std::stable_sort(ports.begin(), ports.end(),
                     [](const PortInfo &a, const PortInfo &b) { return DeviceLess(a.device, b.device); });
    return ports;
}

int ComNumberOf(const QList<PortInfo> &ordered, int index) {
    if (index < 0 || index >= ordered.size())
        return 0;
#ifdef Q_OS_WIN
    const QString &name = ordered[index].device;
    const int n = name.startsWith(QLatin1String("COM"), Qt::CaseInsensitive) ? name.mid(3).toInt() : 0;
#else
    const int n = index + 1;
#endif
    return n >= 1 && n <= kPortCount ? n : 0;
}

int PortIndexOf(const QList<PortInfo> &ordered, int comPortNumber) {
    for (int i = 0; i < ordered.size(); ++i)
        if (ComNumberOf(ordered, i) == comPortNumber)
            return i;
    return -1;
}

QString ComIdentity(int comPortNumber) {
    return kComPrefix + QString::number(comPortNumber);
}

PortChoice ResolvePort(const PortSelection &selection, const QList<PortInfo> &ordered) {
    PortChoice choice;
    if (!selection.override.isEmpty()) {
        choice.override = true;
        choice.device = DeviceFromArgument(selection.override);
        choice.index = IndexOfDevice(ordered, choice.device);
        return choice;
    }
    const auto take = [&](int index) {
        choice.index = index;
        choice.device = ordered[index].device;
        choice.comPortNumber = ComNumberOf(ordered, index);
    };
    const QString &identity = selection.identity;
    if (!identity.isEmpty() && !ComOfIdentity(identity)) {
        const int found = FindPortByIdentity(ordered, identity);
        if (found >= 0) {
            take(found);
            return choice;
        }
    }
    if (identity.isEmpty()) {
        int adapter = -1, adapters = 0;
        for (int i = 0; i < ordered.size(); ++i) {
            if (IsUsbSerialAdapter(ordered[i])) {
                adapter = i;
                ++adapters;
            }
        }
        if (adapters == 1) {
            take(adapter);
            choice.automatic = true;
            return choice;
        }
    }
    // The COM number as it stands: the chosen adapter is gone, or a number without a device was chosen.
    choice.comPortNumber = selection.comPortNumber;
    const int index = PortIndexOf(ordered, selection.comPortNumber);
    if (index >= 0)
        take(index);
    return choice;
}

QString ChosenDevice(const PortSelection &selection, const PortInfoSource &source) {
    const PortChoice choice = ResolvePort(selection, OrderedPorts(source));
    return choice.device.isEmpty() ? QStringLiteral("COM%1").arg(selection.comPortNumber) : choice.device;
}

QString PortLabel(const PortInfo &port) {
    QString what = port.description.trimmed();
    if (what.isEmpty() || what == QLatin1String("n/a"))
        what = BridgeChip(port);
    return what.isEmpty() ? port.device : QStringLiteral("%1 (%2)").arg(port.device, what);
}

Reason PortStatus(const PortSelection &selection, const PortInfoSource &source) {
    if (!selection.override.isEmpty()) // no need to look at the machine's ports
        return {/*% "Port: %1 (--port)" */ QT_TRID_NOOP("port-n-port"),
                {DeviceFromArgument(selection.override)}};
    const QList<PortInfo> ordered = OrderedPorts(source);
    const PortChoice choice = ResolvePort(selection, ordered);
    const ReasonArg com = choice.comPortNumber > 0 ? ComName(choice.comPortNumber)
                                                   : ReasonArg::Term(/*% "Port" */ QT_TRID_NOOP("txt-1050"));
    if (choice.index < 0)
        return {/*% "%1: no device" */ QT_TRID_NOOP("n-no-device"), {com}};
    const QString label = PortLabel(ordered[choice.index]);
    if (choice.automatic)
        return {/*% "%1: %2 - the only USB serial adapter" */ QT_TRID_NOOP("port-status-only-usb-adapter"),
                {com, label}};
    return {/*% "%1: %2" */ QT_TRID_NOOP("n-m"), {com, label}};
}

void RestorePortChoice(PortSelection &selection, const QString &storedIdentity, const QString &storedNumber) {
    const QString identity = storedIdentity.trimmed();
    if (identity.isEmpty())
        return;
    selection.identity = identity;
    bool ok = false;
    const int stored = storedNumber.trimmed().toInt(&ok);
    if (ok && stored >= 1 && stored <= kPortCount)
        selection.comPortNumber = stored;
    if (const int com = ComOfIdentity(identity))
        selection.comPortNumber = com;
}

void FollowChosenPort(PortSelection &selection, const PortInfoSource &source) {
    const QString &identity = selection.identity;
    if (identity.isEmpty() || ComOfIdentity(identity))
        return;
    // The adapter may sit at another position now: its number follows it.
    const QList<PortInfo> ordered = OrderedPorts(source);
    if (const int number = ComNumberOf(ordered, FindPortByIdentity(ordered, identity)))
        selection.comPortNumber = number;
}

QStringList LockFolders() {
    // Where serial programs (and the serial port library this program uses) put their lock files.
    return {
        QStringLiteral("/var/lock"),        QStringLiteral("/run/lock"),         QStringLiteral("/etc/locks"),
        QStringLiteral("/var/spool/locks"), QStringLiteral("/var/spool/uucp"),   QStringLiteral("/tmp"),
        QStringLiteral("/var/tmp"),         QStringLiteral("/var/lock/lockdev"), QDir::tempPath()};
}

namespace {
// The names a device's lock file may have: the device path without "/dev/" and with "/" as "_" (as the
// serial port library names it), for the path given and the device it leads to, and the device's
// own file name (as older programs name it).
QStringList LockNames(const QString &device) {
    const auto flat = [](QString path) {
        if (path.startsWith(QLatin1String("/dev/")))
            path.remove(0, 5);
        return QStringLiteral("LCK..") + path.replace(QLatin1Char('/'), QLatin1Char('_'));
    };
    QStringList names{flat(device)};
    const QString real = QFileInfo(device).canonicalFilePath();
    if (!real.isEmpty()) {
        names << flat(real) << QStringLiteral("LCK..") + QFileInfo(real).fileName();
        names.removeDuplicates();
    }
    return names;
}

bool ProcessRunning(qint64 pid) {
#ifdef Q_OS_UNIX
    return pid > 0 && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM);
#else
    Q_UNUSED(pid);
    return false;
#endif
}

// The lock file's process: its first line as a number ("1234", or "      1234" padded to ten places),
// or four bytes of a binary number; the line after it, where there is one, names the program.
void ReadLockFile(const QString &path, PortHolder &holder) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray text = file.read(256);
    const QList<QByteArray> lines = text.split('\n');
    bool ok = false;
    qint64 pid = lines.value(0).trimmed().toLongLong(&ok);
    if (!ok && text.size() == 4) {
        qint32 binary = 0;
        std::memcpy(&binary, text.constData(), 4);
        pid = binary;
        ok = true;
    }
    if (!ok || pid <= 0)
        return;
    holder.pid = pid;
    holder.program = QString::fromLocal8Bit(lines.value(1).trimmed()).left(64);
}
} // namespace

PortHolder FindPortHolder(const QString &device, const QStringList &folders) {
    PortHolder holder;
    const QStringList names = LockNames(device);
    for (const QString &folder : folders) {
        for (const QString &name : names) {
            const QString path = QDir(folder).filePath(name);
            if (!QFileInfo(path).isFile())
                continue;
            holder.lockFile = path;
            ReadLockFile(path, holder);
            holder.running = ProcessRunning(holder.pid);
            if (holder.running) {
                // The system's own name of the process, when it tells.
                QFile comm(QStringLiteral("/proc/%1/comm").arg(holder.pid));
                if (comm.open(QIODevice::ReadOnly))
                    if (const QString name = QString::fromLocal8Bit(comm.readLine().trimmed());
                        !name.isEmpty())
                        holder.program = name;
            }
            return holder;
        }
    }
    return holder;
}

bool SaysInUse(const QString &systemText) {
    const QString lower = systemText.toLower();
    // "Permission error while locking the device" is another program's lock; a lock file that cannot
    // be created is a matter of the lock folder, not of another program.
    return lower.contains(QLatin1String("busy")) || lower.contains(QLatin1String("in use")) ||
           (lower.contains(QLatin1String("lock")) && !lower.contains(QLatin1String("creat")));
}

Reason InUse(const PortHolder &holder) {
    const QString pid = QString::number(holder.pid);
    if (holder.pid > 0 && !holder.program.isEmpty())
        return {/*% "in use by %1 (process %2)" */ QT_TRID_NOOP("in-use-by-n-process-m"),
                {holder.program, pid}};
    if (holder.pid > 0)
        return {/*% "in use by process %1" */ QT_TRID_NOOP("in-use-by-process-n"), {pid}};
    return {/*% "in use by another program" */ QT_TRID_NOOP("in-use-by-another-program")};
}

DeviceFacts ProbeDevice(const QString &device) {
    DeviceFacts facts;
    const QFileInfo file(device);
    facts.exists = file.exists();
    if (!facts.exists)
        return facts;
    facts.group = file.group();
#ifdef Q_OS_UNIX
    facts.accessible = ::access(QFile::encodeName(device).constData(), R_OK | W_OK) == 0;
#else
    facts.accessible = true;
#endif
    return facts;
}

ReasonLines OpenFailure::Lines() const {
    ReasonLines lines;
    lines << ReasonLine(
        {{/*% "The port %1 could not be opened: " */ QT_TRID_NOOP("the-port-n-could-not-be-opened"),
          {deviceLabel}},
         reason});
    if (fix.IsSet())
        lines << fix;
    if (!systemText.isEmpty() && !reasonIsSystemText)
        lines << ReasonLine({Reason::Words(QStringLiteral("(")),
                             Reason(/*% "System: " */ QT_TRID_NOOP("system")),
                             Reason::Words(systemText + QLatin1Char(')'))});
    return lines;
}

OpenFailure ExplainOpenFailure(const QString &deviceLabel, const QString &systemText,
                               const DeviceFacts &facts) {
    OpenFailure out{deviceLabel, {}, {}, systemText, false};
    const bool inUse = SaysInUse(systemText);
    const PortHolder &holder = facts.holder;
    if (!facts.exists) {
        out.reason = {
            /*% "there is no such device on this computer (is the cable plugged in?)." */ QT_TRID_NOOP(
                "there-is-no-such-device-on-this-computer")};
        out.fix = {
            /*% "Plug in the programming cable, then choose its port under Program > Communication Port." */
            QT_TRID_NOOP("plug-in-the-programming-cable-then")};
    } else if (inUse && holder.pid > 0 && !holder.running) {
        // The lock of a program that has ended, in a file this user may not delete.
        out.reason = {/*% "a lock file left behind by a program that has ended (process %1) still marks it "
                         "as in use." */
                      QT_TRID_NOOP("a-lock-file-left-behind-by-a-program"),
                      {QString::number(holder.pid)}};
        out.fix = {/*% "If no program is using the port, delete %1 (as administrator) and try again." */
                   QT_TRID_NOOP("if-no-program-is-using-the-port-delete-n"),
                   {holder.lockFile}};
    } else if (inUse) {
        out.reason = {/*% "it is %1." */ QT_TRID_NOOP("it-is-n"), {ReasonArg::Joined({InUse(holder)})}};
        out.fix = {/*% "Close the program that is using it (a terminal, another programming tool or a "
                      "modem manager) and try again." */
                   QT_TRID_NOOP("close-the-program-that-is-using-it-a")};
    } else if (!facts.accessible) {
        const QString group = facts.group.isEmpty() || facts.group == QLatin1String("root")
                                  ? QStringLiteral("dialout")
                                  : facts.group;
        out.reason = {
            /*% "you have no permission to use it." */ QT_TRID_NOOP("you-have-no-permission-to-use-it")};
        out.fix = {/*% "On Linux, add your user to the %1 group (sudo usermod -aG %1 $USER), then log "
                      "out and in again." */
                   QT_TRID_NOOP("on-linux-add-your-user-to-the-n-group"),
                   {group}};
    } else {
#ifdef Q_OS_WIN
        // Windows refuses a port that another program holds open ("Access is denied").
        out.reason = {
            /*% "it is in use by another program." */ QT_TRID_NOOP("it-is-in-use-by-another-program")};
        out.fix = {/*% "Close the program that is using it and try again." */ QT_TRID_NOOP(
            "close-the-program-that-is-using-it-and")};
#else
        if (systemText.isEmpty()) {
            out.reason = {/*% "the system gave no reason." */ QT_TRID_NOOP("the-system-gave-no-reason")};
        } else {
            out.reason = Reason::Words(systemText + QLatin1Char('.'));
            out.reasonIsSystemText = true;
        }
#endif
    }
    return out;
}

OpenFailure ExplainOpenFailure(const QString &device, const QString &systemText,
                               const PortInfoSource &source) {
    const QList<PortInfo> ports = source.Ports();
    const int index = IndexOfDevice(ports, device);
    DeviceFacts facts = ProbeDevice(device);
    if (index >= 0)
        facts.exists = true; // a listed port is there even where it has no device file (Windows)
    if (SaysInUse(systemText))
        facts.holder = FindPortHolder(device);
    return ExplainOpenFailure(index >= 0 ? PortLabel(ports[index]) : device, systemText, facts);
}

} // namespace velor
