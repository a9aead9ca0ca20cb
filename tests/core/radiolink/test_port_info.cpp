#include "core/config/port_choice.h"
#include "core/config/session.h"
#include "core/config/settings.h"
#include "core/radiolink/clone_transfer.h"
#include "core/radiolink/headless_transfer.h"
#include "core/radiolink/port_info.h"
#include "core/radiolink/port_naming.h"
#include "core/radiolink/serial_port.h"
#include "support/test_radio.h"

#include <QProcess>
#include <QScopeGuard>
#include <QSerialPort>
#include <QSettings>
#include <QSignalSpy>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QtTest>

using namespace velor;

Q_DECLARE_METATYPE(velor::DeviceFacts)

namespace {

// The serial devices the tests plug in and out.
PortInfo Ftdi(const QString &device = QStringLiteral("/dev/ttyUSB0")) {
    return {device,
            QStringLiteral("FT232R USB UART"),
            QStringLiteral("FTDI"),
            QStringLiteral("A50285BI"),
            0x0403,
            0x6001,
            QStringLiteral("/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0")};
}
PortInfo Ch340(const QString &device = QStringLiteral("/dev/ttyUSB1")) {
    return {device,   QStringLiteral("USB2.0-Serial"), QStringLiteral("1a86"), QString(), 0x1A86, 0x7523,
            QString()};
}
PortInfo Modem(const QString &device = QStringLiteral("/dev/ttyACM0")) {
    return {device,
            QStringLiteral("LTE Modem"),
            QStringLiteral("Quectel"),
            QStringLiteral("0123"),
            0x2C7C,
            0x0125,
            QString()};
}
PortInfo BuiltIn(const QString &device = QStringLiteral("/dev/ttyS0")) {
    return {device, QString(), QString(), QString(), -1, -1, QString()};
}

QStringList Devices(const QList<PortInfo> &ports) {
    QStringList devices;
    for (const PortInfo &p : ports)
        devices << p.device;
    return devices;
}

} // namespace

class TestPortInfo : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    void adaptersAndIdentities() {
        // Which devices count as the likely programming cable, and how each is found again.
        const auto check = [](const PortInfo &port, bool adapter, const QString &chip, const QString &ids,
                              const QString &identity) {
            QCOMPARE(IsUsbSerialAdapter(port), adapter);
            QCOMPARE(BridgeChip(port), chip);
            QCOMPARE(UsbIds(port), ids);
            QCOMPARE(PortIdentity(port), identity);
        };
        check(Ftdi(), true, QStringLiteral("FTDI"), QStringLiteral("0403:6001"), Ftdi().stableName);
        PortInfo noLink = Ftdi();
        noLink.stableName.clear();
        check(noLink, true, QStringLiteral("FTDI"), QStringLiteral("0403:6001"),
              QStringLiteral("usb:0403:6001:A50285BI"));
        check(Ch340(), true, QStringLiteral("CH340"), QStringLiteral("1a86:7523"),
              QStringLiteral("/dev/ttyUSB1"));
        check(Modem(), false, QString(), QStringLiteral("2c7c:0125"), QStringLiteral("usb:2c7c:0125:0123"));
        check(BuiltIn(), false, QString(), QString(), QStringLiteral("/dev/ttyS0"));
        PortInfo unknownBridge = Modem(QStringLiteral("/dev/ttyUSB3"));
        check(unknownBridge, true, QString(), QStringLiteral("2c7c:0125"),
              QStringLiteral("usb:2c7c:0125:0123"));
    }

    void choiceFollowsTheDeviceNotItsPosition() {
        // Chosen: the FTDI cable, COM2 behind a CH340 at the time.
        FixedPortInfo machine(
            {BuiltIn(), Ftdi(QStringLiteral("/dev/ttyUSB1")), Ch340(QStringLiteral("/dev/ttyUSB0"))});
        QList<PortInfo> ordered = OrderedPorts(machine);
        QCOMPARE(Devices(ordered),
                 QStringList({QStringLiteral("/dev/ttyUSB0"), QStringLiteral("/dev/ttyUSB1"),
                              QStringLiteral("/dev/ttyS0")}));
        QCOMPARE(ComNumberOf(ordered, 1), 2);
        QCOMPARE(PortIndexOf(ordered, 3), 2);
        QCOMPARE(PortIndexOf(ordered, 4), -1);
        PortSelection state;
        state.comPortNumber = 2;
        state.identity = PortIdentity(ordered[1]);

        // The CH340 goes and two adapters come: the FTDI is ttyUSB2 (COM3) now.
        machine.Set({Ch340(QStringLiteral("/dev/ttyUSB0")), Modem(), BuiltIn(),
                     Ftdi(QStringLiteral("/dev/ttyUSB2")), Ch340(QStringLiteral("/dev/ttyUSB1"))});
        ordered = OrderedPorts(machine);
        PortChoice choice = ResolvePort(state, ordered);
        QCOMPARE(choice.device, QStringLiteral("/dev/ttyUSB2"));
        QCOMPARE(choice.comPortNumber, 3);
        QVERIFY(!choice.automatic);
        QCOMPARE(ChosenDevice(state, machine), QStringLiteral("/dev/ttyUSB2"));

        // Without its stable name the serial number still finds it.
        PortInfo bare = Ftdi(QStringLiteral("/dev/ttyUSB5"));
        bare.stableName.clear();
        machine.Set({Ch340(QStringLiteral("/dev/ttyUSB0")), bare});
        QCOMPARE(ChosenDevice(state, machine), QStringLiteral("/dev/ttyUSB5"));

        // Gone: the COM number stands, with whatever is there (or nothing, named as COMn).
        machine.Set({Ch340(QStringLiteral("/dev/ttyUSB0")), BuiltIn()});
        choice = ResolvePort(state, OrderedPorts(machine));
        QCOMPARE(choice.device, QStringLiteral("/dev/ttyS0"));
        QCOMPARE(choice.comPortNumber, 2);
        machine.Set({});
        QCOMPARE(ChosenDevice(state, machine), QStringLiteral("COM2"));

        // The --port override wins over everything.
        state.override = QStringLiteral("ttyUSB9");
        choice = ResolvePort(state, OrderedPorts(machine));
        QVERIFY(choice.override);
        QCOMPARE(choice.device, QStringLiteral("/dev/ttyUSB9"));
    }

    void nothingChosenUsesTheOnlyAdapter_data() {
        QTest::addColumn<QList<PortInfo>>("ports");
        QTest::addColumn<int>("comPortNumber");
        QTest::addColumn<QString>("identity");
        QTest::addColumn<QString>("device");
        QTest::addColumn<bool>("automatic");
        const QList<PortInfo> oneAdapter{BuiltIn(), Modem(), BuiltIn(QStringLiteral("/dev/ttyS1")),
                                         Ch340(QStringLiteral("/dev/ttyUSB4"))};
        QTest::newRow("one adapter among other ports")
            << oneAdapter << 3 << QString() << QStringLiteral("/dev/ttyUSB4") << true;
        QTest::newRow("two adapters: the number decides")
            << QList<PortInfo>{Ch340(QStringLiteral("/dev/ttyUSB0")), Ftdi(QStringLiteral("/dev/ttyUSB1"))}
            << 2 << QString() << QStringLiteral("/dev/ttyUSB1") << false;
        QTest::newRow("no adapter") << QList<PortInfo>{BuiltIn(), Modem()} << 1 << QString()
                                    << QStringLiteral("/dev/ttyACM0") << false;
        QTest::newRow("a chosen number is a choice")
            << oneAdapter << 3 << ComIdentity(3) << QStringLiteral("/dev/ttyS0") << false;
        QTest::newRow("a chosen device that is gone is a choice")
            << oneAdapter << 4 << Ftdi().stableName << QStringLiteral("/dev/ttyS1") << false;
    }
    void nothingChosenUsesTheOnlyAdapter() {
        QFETCH(QList<PortInfo>, ports);
        QFETCH(int, comPortNumber);
        QFETCH(QString, identity);
        QFETCH(QString, device);
        QFETCH(bool, automatic);
        const PortSelection state{comPortNumber, identity, QString()};
        const PortChoice choice = ResolvePort(state, OrderedPorts(FixedPortInfo(ports)));
        QCOMPARE(choice.device, device);
        QCOMPARE(choice.automatic, automatic);
    }

    void choiceIsRememberedInTheSettings() {
        const QString ini = dir.filePath(QStringLiteral("port.ini"));
        FixedPortInfo machine({Ch340(QStringLiteral("/dev/ttyUSB0")), Ftdi(QStringLiteral("/dev/ttyUSB1"))});
        {
            SettingsStore settings(ini);
            Session nothing;
            StorePortChoice(nothing, settings); // nothing chosen: nothing written
            QVERIFY(settings.Read(QLatin1String(kComPortValue)).isEmpty());
            Session state;
            state.ComPortNumber = 2;
            state.ComPortIdentity = Ftdi().stableName;
            StorePortChoice(state, settings);
        }
        // Next start: the FTDI cable now sits first.
        machine.Set({Ftdi(QStringLiteral("/dev/ttyUSB0")), Ch340(QStringLiteral("/dev/ttyUSB1"))});
        SettingsStore settings(ini);
        Session state;
        RestorePortChoice(state, settings, machine);
        QCOMPARE(state.ComPortIdentity, Ftdi().stableName);
        QCOMPARE(state.ComPortNumber, 1);
        // Unplugged at start: the number it had.
        Session unplugged;
        RestorePortChoice(unplugged, settings, FixedPortInfo());
        QCOMPARE(unplugged.ComPortNumber, 2);

        // A number chosen without a device, and values that are not valid.
        const auto restored = [&](const QString &identity, const QString &number) {
            QSettings raw(ini, QSettings::IniFormat);
            raw.setValue(QLatin1String(kComPortValue), identity);
            raw.setValue(QLatin1String(kComPortNumberValue), number);
            raw.sync();
            SettingsStore store(ini);
            Session s;
            RestorePortChoice(s, store, machine);
            return std::make_pair(s.ComPortIdentity, s.ComPortNumber);
        };
        QCOMPARE(restored(ComIdentity(7), QStringLiteral("7")), std::make_pair(ComIdentity(7), 7));
        QCOMPARE(restored(QStringLiteral("/dev/ttyS9"), QStringLiteral("99")),
                 std::make_pair(QStringLiteral("/dev/ttyS9"), 1));
        QCOMPARE(restored(QString(), QStringLiteral("5")), std::make_pair(QString(), 1));
    }

    void statusStripText() {
        FixedPortInfo machine({Ch340(QStringLiteral("/dev/ttyUSB0")), BuiltIn()});
        PortSelection state;
        QCOMPARE(PortStatus(state, machine).Text(0),
                 QStringLiteral("COM1: /dev/ttyUSB0 (USB2.0-Serial) - the only USB serial adapter"));
        state.identity = ComIdentity(2);
        state.comPortNumber = 2;
        QCOMPARE(PortStatus(state, machine).Text(1), QStringLiteral("通信口2：/dev/ttyS0"));
        state.comPortNumber = 9;
        state.identity = ComIdentity(9);
        QCOMPARE(PortStatus(state, machine).Text(0), QStringLiteral("COM9: no device"));
        state.override = QStringLiteral("/dev/pts/4");
        QCOMPARE(PortStatus(state, machine).Text(0), QStringLiteral("Port: /dev/pts/4 (--port)"));
    }

    // The list of serial devices is scanned once and kept: scanned again only when asked, or after a
    // device file came or went in a watched folder (and then only once, on the next look).
    void portListIsScannedOnce() {
        QTemporaryDir dev;
        auto machine = std::make_unique<FixedPortInfo>(QList<PortInfo>{BuiltIn()});
        FixedPortInfo *plugged = machine.get();
        const QString byId = dev.filePath(QStringLiteral("serial"));
        CachedPortInfo ports(std::move(machine), {dev.path(), byId});
        QSignalSpy changed(&ports, &CachedPortInfo::devicesChanged);
        QCOMPARE(ports.Scans(), 0); // nothing is scanned before it is needed
        for (int i = 0; i < 5; ++i)
            QCOMPARE(Devices(ports.Ports()), QStringList{QStringLiteral("/dev/ttyS0")});
        QCOMPARE(ports.Scans(), 1);
        ports.Rescan(); // the port window's Refresh
        QCOMPARE(ports.Scans(), 2);

        // An adapter is plugged in: its device file appears, then (a moment later) the folder of its
        // stable name, which is watched from then on.
        plugged->Set({BuiltIn(), Ftdi()});
        QVERIFY(QFile(dev.filePath(QStringLiteral("ttyUSB0"))).open(QIODevice::WriteOnly));
        QVERIFY(QDir(dev.path()).mkdir(QStringLiteral("serial")));
        QVERIFY(changed.wait(5000));
        QCOMPARE(Devices(ports.Ports()),
                 QStringList({QStringLiteral("/dev/ttyS0"), QStringLiteral("/dev/ttyUSB0")}));
        ports.Ports();
        QCOMPARE(ports.Scans(), 3);
        changed.clear();
        QVERIFY(QFile(QDir(byId).filePath(QStringLiteral("usb-FTDI-port0"))).open(QIODevice::WriteOnly));
        QVERIFY(changed.wait(5000));
        ports.Ports();
        QCOMPARE(ports.Scans(), 4);

        // Unwatched, the list changes only when asked.
        CachedPortInfo fixed(std::make_unique<FixedPortInfo>(QList<PortInfo>{BuiltIn()}), {});
        fixed.Ports();
        fixed.Ports();
        QCOMPARE(fixed.Scans(), 1);

        // The program's start scans ahead on a thread of its own and says when the list is there; a
        // look before then waits for that scan instead of making another.
        for (const bool lookAtOnce : {false, true}) {
            CachedPortInfo ahead(std::make_unique<FixedPortInfo>(QList<PortInfo>{Ftdi()}), {});
            QSignalSpy done(&ahead, &CachedPortInfo::devicesChanged);
            ahead.ScanAhead();
            if (lookAtOnce) {
                QCOMPARE(Devices(ahead.Ports()), QStringList{QStringLiteral("/dev/ttyUSB0")});
                QVERIFY(!ahead.Scanning());
            }
            QVERIFY(done.wait(5000));
            QVERIFY(!ahead.Scanning());
            QCOMPARE(Devices(ahead.Ports()), QStringList{QStringLiteral("/dev/ttyUSB0")});
            QCOMPARE(ahead.Scans(), 1);
        }
    }

    // Who holds a port, as its lock file tells: the lock files of this program's serial library
    // (process, program, host), of older programs (a padded number, or four bytes of a binary one),
    // named after the device's path or its file name.
    void lockFileNamesTheHolder() {
        QTemporaryDir locks;
        const qint64 self = QCoreApplication::applicationPid();
        const qint32 binarySelf = static_cast<qint32>(self);
        const QString comm = QFileInfo(QCoreApplication::applicationFilePath()).fileName().left(15);
        const auto check = [&](const char *name, const QString &device, const QString &lockName,
                               const QByteArray &content, qint64 pid, bool running, const QString &program) {
            for (const QString &old : QDir(locks.path()).entryList(QDir::Files))
                QFile::remove(locks.filePath(old));
            if (!lockName.isEmpty()) {
                QFile lock(locks.filePath(lockName));
                QVERIFY(lock.open(QIODevice::WriteOnly));
                lock.write(content);
            }
            const PortHolder holder = FindPortHolder(device, {locks.path()});
            QVERIFY2(holder.pid == pid, name);
            QVERIFY2(holder.running == running, name);
            QVERIFY2(holder.program == program, qPrintable(holder.program));
            // A lock file of the device is found even when it names no process.
            const bool ofTheDevice =
                lockName ==
                QStringLiteral("LCK..") + device.mid(5).replace(QLatin1Char('/'), QLatin1Char('_'));
            QVERIFY2(holder.lockFile == (ofTheDevice ? locks.filePath(lockName) : QString()), name);
        };
        const QByteArray selfText = QByteArray::number(self);
        check("serial library's lock", QStringLiteral("/dev/ttyUSB0"), QStringLiteral("LCK..ttyUSB0"),
              selfText + "\nsomething\nhost\n", self, true, comm);
        check("a device in a subfolder", QStringLiteral("/dev/pts/7"), QStringLiteral("LCK..pts_7"),
              selfText + "\n", self, true, comm);
        check("padded number", QStringLiteral("/dev/ttyUSB0"), QStringLiteral("LCK..ttyUSB0"),
              "      " + selfText + "\n", self, true, comm);
        check("binary number", QStringLiteral("/dev/ttyUSB0"), QStringLiteral("LCK..ttyUSB0"),
              QByteArray(reinterpret_cast<const char *>(&binarySelf), 4), self, true, comm);
        // A process that has ended: the lock file's own name of the program, if any.
        check("ended process", QStringLiteral("/dev/ttyUSB0"), QStringLiteral("LCK..ttyUSB0"),
              "2147483000\nminicom\nhost\n", 2147483000, false, QStringLiteral("minicom"));
        check("no number", QStringLiteral("/dev/ttyUSB0"), QStringLiteral("LCK..ttyUSB0"), "locked\n", 0,
              false, QString());
        check("another device's lock", QStringLiteral("/dev/ttyUSB1"), QStringLiteral("LCK..ttyUSB0"),
              selfText + "\n", 0, false, QString());
        check("no lock file", QStringLiteral("/dev/ttyUSB0"), QString(), QByteArray(), 0, false, QString());

        PortHolder held;
        QCOMPARE(InUse(held).Text(0), QStringLiteral("in use by another program"));
        held.pid = 4242;
        QCOMPARE(InUse(held).Text(1), QStringLiteral("正被进程 4242 使用"));
        held.program = QStringLiteral("minicom");
        QCOMPARE(InUse(held).Text(0), QStringLiteral("in use by minicom (process 4242)"));
        QCOMPARE(InUse(held).Text(1), QStringLiteral("正被 minicom（进程 4242）使用"));
    }

    void openFailuresInPlainWords_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("system");
        QTest::addColumn<DeviceFacts>("facts");
        QTest::addColumn<QStringList>("says");
        const auto row = [](const char *name, int language, const QString &system, DeviceFacts facts,
                            const QStringList &says) {
            QTest::newRow(name) << language << system << facts << says;
        };
        const QString locked = QStringLiteral("Permission error while locking the device");
        const QString lockFile = QStringLiteral("/var/lock/LCK..ttyUSB0");
        row("unplugged", 0, QStringLiteral("No such file or directory"), {false, false, QString(), {}},
            {QStringLiteral("no such device"), QStringLiteral("Plug in the programming cable"),
             QStringLiteral("Program > Communication Port")});
        row("locked by another program", 0, locked, {true, true, QString(), {}},
            {QStringLiteral("it is in use by another program."), QStringLiteral("Close the program")});
        row("busy", 1, QStringLiteral("Device or resource busy"), {true, true, QString(), {}},
            {QStringLiteral("它正被另一个程序使用。"), QStringLiteral("请关闭")});
        // The lock file names the program that holds the port.
        row("locked by minicom", 0, locked,
            {true, true, QString(), {4242, QStringLiteral("minicom"), true, lockFile}},
            {QStringLiteral("it is in use by minicom (process 4242)."), QStringLiteral("Close the program")});
        row("locked by minicom, Chinese", 1, locked,
            {true, true, QString(), {4242, QStringLiteral("minicom"), true, lockFile}},
            {QStringLiteral("它正被 minicom（进程 4242）使用。"), QStringLiteral("请关闭")});
        // ... or a program that has ended and left its lock file where this user may not delete it.
        row("the lock of an ended program", 0, locked,
            {true, true, QString(), {4242, QString(), false, lockFile}},
            {QStringLiteral("a lock file left behind by a program that has ended (process 4242) still marks "
                            "it as in use."),
             QStringLiteral("delete /var/lock/LCK..ttyUSB0 (as administrator)")});
        row("the lock of an ended program, Chinese", 1, locked,
            {true, true, QString(), {4242, QString(), false, lockFile}},
            {QStringLiteral("已结束的程序（进程 4242）留下的锁文件仍把它标记为正在使用。"),
             QStringLiteral("删除 /var/lock/LCK..ttyUSB0")});
        row("no permission", 0, QStringLiteral("Permission denied"),
            {true, false, QStringLiteral("dialout"), {}},
            {QStringLiteral("no permission"), QStringLiteral("dialout group"),
             QStringLiteral("sudo usermod -aG dialout $USER")});
        row("no permission, another group", 1, QStringLiteral("Permission denied"),
            {true, false, QStringLiteral("uucp"), {}},
            {QStringLiteral("没有使用它的权限"), QStringLiteral("uucp 组")});
        // No lock file can be made: a matter of the lock folders, not of another program.
        row("no lock file can be made", 0, QStringLiteral("Permission error while creating lock file"),
            {true, true, QString(), {}},
            {QStringLiteral("could not be opened: Permission error while creating lock file.")});
        row("anything else: the system's words", 0, QStringLiteral("Inappropriate ioctl for device"),
            {true, true, QString(), {}},
            {QStringLiteral("could not be opened: Inappropriate ioctl for device.")});
    }
    void openFailuresInPlainWords() {
        QFETCH(int, language);
        QFETCH(QString, system);
        QFETCH(DeviceFacts, facts);
        QFETCH(QStringList, says);
        const QString text =
            ExplainOpenFailure(QStringLiteral("/dev/ttyUSB0 (USB2.0-Serial)"), system, facts).Text(language);
        QVERIFY2(text.contains(QStringLiteral("/dev/ttyUSB0 (USB2.0-Serial)")), qPrintable(text));
        for (const QString &phrase : says)
            QVERIFY2(text.contains(phrase), qPrintable(text));
        QVERIFY2(!text.startsWith(system), qPrintable(text));
    }

    void aPortHeldByAnotherProgram() {
        // The real thing: a pseudo-terminal that another program holds, as the serial library marks it
        // (a lock file naming the process, its program and this host), then a transfer's link tries it.
        test::TestRadio radio;
        const QString device = QString::fromStdString(radio.Device());
        QSerialPortLink link;
        FixedPortInfo machine(
            {PortInfo{device, QStringLiteral("Test cable"), QString(), QString(), -1, -1, QString()}});
        {
            QProcess other;
            other.start(QStringLiteral("sleep"), {QStringLiteral("60")});
            QVERIFY(other.waitForStarted());
            QString lockPath;
            for (const QString &folder : {QStringLiteral("/var/lock"), QStringLiteral("/etc/locks"),
                                          QStringLiteral("/var/spool/locks"),
                                          QStringLiteral("/var/spool/uucp"), QStringLiteral("/tmp")}) {
                const QFileInfo info(folder);
                if (info.isDir() && info.isReadable() && info.isWritable()) {
                    lockPath = folder + QStringLiteral("/LCK..") +
                               device.mid(5).replace(QLatin1Char('/'), QLatin1Char('_'));
                    break;
                }
            }
            QVERIFY(!lockPath.isEmpty());
            {
                QFile lock(lockPath);
                QVERIFY(lock.open(QIODevice::WriteOnly));
                lock.write(QByteArray::number(other.processId()) + "\nsleep\n" +
                           QSysInfo::machineHostName().toUtf8() + "\n");
            }
            const auto cleanUp = qScopeGuard([&] {
                QFile::remove(lockPath);
                other.kill();
                other.waitForFinished();
            });
            const QString sleeper = QStringLiteral("in use by sleep (process %1)").arg(other.processId());
            QVERIFY(!link.Open(device));
            const QString text = ExplainOpenFailure(device, link.ErrorString(), machine).Text(kEnglish);
            QVERIFY2(text.contains(device + QStringLiteral(" (Test cable)")), qPrintable(text));
            QVERIFY2(text.contains(sleeper), qPrintable(text));
            // A transfer without a window reports the refused port with the system's words...
            MemoryImage image;
            CloneTransfer engine(image, link, TransferPlan::FullRead());
            engine.SetDevice(device);
            HeadlessTransfer session(engine, 0);
            session.Start();
            QVERIFY(!session.Running());
            QCOMPARE(session.Failure, TransferFailure::PortRefused);
            QVERIFY2(session.PortError.contains(QStringLiteral("Permission error while locking the device")),
                     qPrintable(session.PortError));
            // ...and the command-line tool says the same as the window in its one line.
            QProcess cli;
            cli.start(qEnvironmentVariable("VELOR_CLI"),
                      {QStringLiteral("read"), QStringLiteral("--port"), device, QStringLiteral("-o"),
                       dir.filePath(QStringLiteral("held.dat"))});
            QVERIFY(cli.waitForFinished(30000));
            QCOMPARE(cli.exitCode(), 1);
            const QString said = QString::fromUtf8(cli.readAllStandardError()).trimmed();
            QCOMPARE(said, device + QStringLiteral(": ") + sleeper + QStringLiteral(" (") +
                               session.PortError + QLatin1Char(')'));
        }

        // Held by a port of this very program: named all the same.
        QSerialPort holder;
        holder.setPortName(device);
        QVERIFY(holder.open(QIODevice::ReadWrite));
        QVERIFY(!link.Open(device));
        const QString text = ExplainOpenFailure(device, link.ErrorString(), machine).Text(kEnglish);
        const QString self = QFileInfo(QCoreApplication::applicationFilePath()).fileName().left(15);
        QVERIFY2(text.contains(QStringLiteral("in use by %1 (process %2)")
                                   .arg(self)
                                   .arg(QCoreApplication::applicationPid())),
                 qPrintable(text));

        const QString missing = QStringLiteral("/dev/velor-no-such-port");
        QVERIFY(!link.Open(missing));
        QVERIFY(ExplainOpenFailure(missing, link.ErrorString(), FixedPortInfo())
                    .Text(kEnglish)
                    .contains(QStringLiteral("no such device")));
    }
};

QTEST_GUILESS_MAIN(TestPortInfo)
#include "test_port_info.moc"
