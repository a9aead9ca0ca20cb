#include "core/config/program_state.h"
#include "core/config/settings.h"
#include "core/radiolink/port_info.h"
#include "core/radiolink/port_naming.h"
#include "core/radiolink/serial_port.h"
#include "support/test_radio.h"

#include <QSerialPort>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

using namespace velor;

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
        ProgramState state;
        state.ComPortNumber = 2;
        state.ComPortIdentity = PortIdentity(ordered[1]);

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
        state.PortOverride = QStringLiteral("ttyUSB9");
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
        ProgramState state;
        state.ComPortNumber = comPortNumber;
        state.ComPortIdentity = identity;
        const PortChoice choice = ResolvePort(state, OrderedPorts(FixedPortInfo(ports)));
        QCOMPARE(choice.device, device);
        QCOMPARE(choice.automatic, automatic);
    }

    void choiceIsRememberedInTheSettings() {
        const QString ini = dir.filePath(QStringLiteral("port.ini"));
        FixedPortInfo machine({Ch340(QStringLiteral("/dev/ttyUSB0")), Ftdi(QStringLiteral("/dev/ttyUSB1"))});
        {
            SettingsStore settings(ini);
            ProgramState nothing;
            StorePortChoice(nothing, settings); // nothing chosen: nothing written
            QVERIFY(settings.Read(QLatin1String(kComPortValue)).isEmpty());
            ProgramState state;
            state.ComPortNumber = 2;
            state.ComPortIdentity = Ftdi().stableName;
            StorePortChoice(state, settings);
        }
        // Next start: the FTDI cable now sits first.
        machine.Set({Ftdi(QStringLiteral("/dev/ttyUSB0")), Ch340(QStringLiteral("/dev/ttyUSB1"))});
        SettingsStore settings(ini);
        ProgramState state;
        RestorePortChoice(state, settings, machine);
        QCOMPARE(state.ComPortIdentity, Ftdi().stableName);
        QCOMPARE(state.ComPortNumber, 1);
        // Unplugged at start: the number it had.
        ProgramState unplugged;
        RestorePortChoice(unplugged, settings, FixedPortInfo());
        QCOMPARE(unplugged.ComPortNumber, 2);

        // A number chosen without a device, and values that are not valid.
        const auto restored = [&](const QString &identity, const QString &number) {
            QSettings raw(ini, QSettings::IniFormat);
            raw.setValue(QLatin1String(kComPortValue), identity);
            raw.setValue(QLatin1String(kComPortNumberValue), number);
            raw.sync();
            SettingsStore store(ini);
            ProgramState s;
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
        ProgramState state;
        QCOMPARE(PortStatusText(state, machine),
                 QStringLiteral("COM1: /dev/ttyUSB0 (USB2.0-Serial) - the only USB serial adapter"));
        state.CurrentLanguage = 1;
        state.ComPortIdentity = ComIdentity(2);
        state.ComPortNumber = 2;
        QCOMPARE(PortStatusText(state, machine), QStringLiteral("通信口2：/dev/ttyS0"));
        state.CurrentLanguage = 0;
        state.ComPortNumber = 9;
        state.ComPortIdentity = ComIdentity(9);
        QCOMPARE(PortStatusText(state, machine), QStringLiteral("COM9: no device"));
        state.PortOverride = QStringLiteral("/dev/pts/4");
        QCOMPARE(PortStatusText(state, machine), QStringLiteral("Port: /dev/pts/4 (--port)"));
    }

    void openFailuresInPlainWords_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("system");
        QTest::addColumn<bool>("exists");
        QTest::addColumn<bool>("accessible");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QStringList>("says");
        QTest::newRow("unplugged") << 0 << QStringLiteral("No such file or directory") << false << false
                                   << QString()
                                   << QStringList{QStringLiteral("no such device"),
                                                  QStringLiteral("Plug in the programming cable"),
                                                  QStringLiteral("Program > Communication Port")};
        QTest::newRow("locked by another program")
            << 0 << QStringLiteral("Permission error while locking the device") << true << true << QString()
            << QStringList{QStringLiteral("in use by another program"), QStringLiteral("Close the program")};
        QTest::newRow("busy") << 1 << QStringLiteral("Device or resource busy") << true << true << QString()
                              << QStringList{QStringLiteral("它正被另一个程序使用"),
                                             QStringLiteral("请关闭")};
        QTest::newRow("no permission")
            << 0 << QStringLiteral("Permission denied") << true << false << QStringLiteral("dialout")
            << QStringList{QStringLiteral("no permission"), QStringLiteral("dialout group"),
                           QStringLiteral("sudo usermod -aG dialout $USER")};
        QTest::newRow("no permission, another group")
            << 1 << QStringLiteral("Permission denied") << true << false << QStringLiteral("uucp")
            << QStringList{QStringLiteral("没有使用它的权限"), QStringLiteral("uucp 组")};
        QTest::newRow("anything else: the system's words")
            << 0 << QStringLiteral("Inappropriate ioctl for device") << true << true << QString()
            << QStringList{QStringLiteral("could not be opened: Inappropriate ioctl for device.")};
    }
    void openFailuresInPlainWords() {
        QFETCH(int, language);
        QFETCH(QString, system);
        QFETCH(bool, exists);
        QFETCH(bool, accessible);
        QFETCH(QString, group);
        QFETCH(QStringList, says);
        const QString text = ExplainOpenFailure(QStringLiteral("/dev/ttyUSB0 (USB2.0-Serial)"), system,
                                                DeviceFacts{exists, accessible, group}, language);
        QVERIFY2(text.contains(QStringLiteral("/dev/ttyUSB0 (USB2.0-Serial)")), qPrintable(text));
        for (const QString &phrase : says)
            QVERIFY2(text.contains(phrase), qPrintable(text));
        QVERIFY2(!text.startsWith(system), qPrintable(text));
    }

    void aPortHeldByAnotherProgram() {
        // The real thing: a pseudo-terminal that one port holds open, then a transfer's link tries it.
        test::TestRadio radio;
        const QString device = QString::fromStdString(radio.Device());
        QSerialPort holder;
        holder.setPortName(device);
        QVERIFY(holder.open(QIODevice::ReadWrite));
        QSerialPortLink link;
        QVERIFY(!link.Open(device));
        FixedPortInfo machine(
            {PortInfo{device, QStringLiteral("Test cable"), QString(), QString(), -1, -1, QString()}});
        const QString text = ExplainOpenFailure(device, link.ErrorString(), 0, machine);
        QVERIFY2(text.contains(device + QStringLiteral(" (Test cable)")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("in use by another program")), qPrintable(text));

        const QString missing = QStringLiteral("/dev/velor-no-such-port");
        QVERIFY(!link.Open(missing));
        QVERIFY(ExplainOpenFailure(missing, link.ErrorString(), 0, FixedPortInfo())
                    .contains(QStringLiteral("no such device")));
    }
};

QTEST_GUILESS_MAIN(TestPortInfo)
#include "test_port_info.moc"
