#include "core/config/port_choice.h"
#include "core/config/settings.h"
#include "core/datafile/data_file.h"
#include "core/radiolink/port_info.h"
#include "core/radiolink/port_naming.h"
#include "gui/radio/clone_window.h"
#include "gui/radio/port_window.h"
#include "gui/shell/main_window.h"
#include "support/gui_support.h"
#include "support/test_radio.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSerialPort>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

using namespace velor;

namespace {

PortInfo Ftdi(const QString &device) {
    return {device,
            QStringLiteral("FT232R USB UART"),
            QStringLiteral("FTDI"),
            QStringLiteral("A50285BI"),
            0x0403,
            0x6001,
            QStringLiteral("/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0")};
}
PortInfo Ch340(const QString &device) {
    return {device,   QStringLiteral("USB2.0-Serial"), QStringLiteral("1a86"), QString(), 0x1A86, 0x7523,
            QString()};
}
PortInfo BuiltIn(const QString &device) {
    return {device, QString(), QString(), QString(), -1, -1, QString()};
}

int Checked(const frmComPort &w) {
    for (int i = 0; i < 20; ++i)
        if (w.OptComPort[size_t(i)]->isChecked())
            return i + 1;
    return 0;
}

QStringList Row(const frmComPort &w, int row) {
    QStringList cells;
    const QTreeWidgetItem *item = w.lstPorts->topLevelItem(row);
    for (int c = 0; c < w.lstPorts->columnCount(); ++c)
        cells << item->text(c);
    return cells;
}

} // namespace

class TestPortWindow : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    void listsTheMachinesPorts() {
        for (int language : {0, 1}) {
            test::DialogState s(language);
            FixedPortInfo machine(
                {BuiltIn(QStringLiteral("/dev/ttyS0")), Ftdi(QStringLiteral("/dev/ttyUSB0"))});
            frmComPort w(s.state, nullptr, &machine);
            const QString com = language ? QStringLiteral("通信口") : QStringLiteral("COM");
            QCOMPARE(w.windowTitle(),
                     language ? QStringLiteral("通信端口") : QStringLiteral("Communication Port"));
            QCOMPARE(w.lstPorts->topLevelItemCount(), 2);
            // The adapter first, marked as the likely cable, with what the system says about it.
            QCOMPARE(Row(w, 0), QStringList({QStringLiteral("\u2605 ") + com + QStringLiteral("1"),
                                             QStringLiteral("/dev/ttyUSB0"),
                                             QStringLiteral("FT232R USB UART"), QStringLiteral("FTDI"),
                                             QStringLiteral("0403:6001"), QStringLiteral("A50285BI")}));
            QVERIFY(w.lstPorts->topLevelItem(0)->font(0).bold());
            QCOMPARE(Row(w, 1).mid(0, 2),
                     QStringList({com + QStringLiteral("2"), QStringLiteral("/dev/ttyS0")}));
            QVERIFY(!w.lstPorts->topLevelItem(1)->font(0).bold());
            QCOMPARE(w.lstPorts->headerItem()->text(5),
                     language ? QStringLiteral("序列号") : QStringLiteral("Serial No."));
            // The twenty numbers stay, in five rows of four; those with a device say which.
            for (int i = 0; i < 20; ++i)
                QCOMPARE(w.OptComPort[size_t(i)]->text(), com + QString::number(i + 1));
            QCOMPARE(w.OptComPort[0]->toolTip(), QStringLiteral("/dev/ttyUSB0 (FT232R USB UART)"));
            QVERIFY(w.OptComPort[1]->font().bold());
            QVERIFY(!w.OptComPort[2]->font().bold());
            QCOMPARE(w.OptComPort[2]->toolTip(), language ? QStringLiteral("本机无此串口")
                                                          : QStringLiteral("No serial port on this machine"));
        }
    }

    void choosingRemembersTheDevice() {
        test::DialogState s;
        FixedPortInfo machine({Ch340(QStringLiteral("/dev/ttyUSB0")), Ftdi(QStringLiteral("/dev/ttyUSB1")),
                               BuiltIn(QStringLiteral("/dev/ttyS0"))});
        {
            // Two adapters and nothing chosen: COM1 as ever.
            frmComPort w(s.state, nullptr, &machine);
            QCOMPARE(Checked(w), 1);
            // Picking the FTDI row picks its number, and OK keeps the device's identity.
            w.show();
            const QRect row = w.lstPorts->visualItemRect(w.lstPorts->topLevelItem(1));
            QTest::mouseClick(w.lstPorts->viewport(), Qt::LeftButton, {}, row.center());
            QCOMPARE(Checked(w), 2);
            w.CmdOk->click();
            QCOMPARE(w.result(), int(QDialog::Accepted));
        }
        QCOMPARE(s.state.ComPortNumber, 2);
        QCOMPARE(s.state.ComPortIdentity, Ftdi(QString()).stableName);

        // Another adapter is plugged in ahead of it: the window finds the FTDI at COM3 now.
        machine.Set({Ch340(QStringLiteral("/dev/ttyUSB0")), Ch340(QStringLiteral("/dev/ttyUSB1")),
                     Ftdi(QStringLiteral("/dev/ttyUSB2"))});
        {
            frmComPort w(s.state, nullptr, &machine);
            QCOMPARE(Checked(w), 3);
            QVERIFY(w.lstPorts->topLevelItem(2)->isSelected());
            // A number with no device behind it is still a choice; the list shows no row selected.
            w.OptComPort[6]->setChecked(true);
            QVERIFY(w.lstPorts->selectedItems().isEmpty());
            // ... and a click on the row that was selected before picks its number again.
            w.show();
            const QRect row = w.lstPorts->visualItemRect(w.lstPorts->topLevelItem(2));
            QTest::mouseClick(w.lstPorts->viewport(), Qt::LeftButton, {}, row.center());
            QCOMPARE(Checked(w), 3);
            w.OptComPort[6]->setChecked(true);
            w.CmdOk->click();
        }
        QCOMPARE(s.state.ComPortNumber, 7);
        QCOMPARE(s.state.ComPortIdentity, ComIdentity(7));
        {
            // Opening again shows the last choice; Cancel changes nothing.
            frmComPort w(s.state, nullptr, &machine);
            QCOMPARE(Checked(w), 7);
            w.OptComPort[0]->setChecked(true);
            w.CmdCancel->click();
        }
        QCOMPARE(s.state.ComPortNumber, 7);
    }

    void refreshFindsPluggedDevices() {
        test::DialogState s;
        FixedPortInfo machine({BuiltIn(QStringLiteral("/dev/ttyS0"))});
        s.state.ComPortNumber = 1;
        s.state.ComPortIdentity = QStringLiteral("/dev/ttyS0");
        frmComPort w(s.state, nullptr, &machine);
        QCOMPARE(Checked(w), 1);
        QVERIFY(w.OptComPort[0]->font().bold());
        // The cable is plugged in while the window is open: Refresh lists it first, and the selected
        // built-in port stays selected under its new number.
        machine.Set({BuiltIn(QStringLiteral("/dev/ttyS0")), Ch340(QStringLiteral("/dev/ttyUSB0"))});
        w.CmdRefresh->click();
        QCOMPARE(w.lstPorts->topLevelItemCount(), 2);
        QCOMPARE(w.lstPorts->topLevelItem(0)->text(1), QStringLiteral("/dev/ttyUSB0"));
        QCOMPARE(Checked(w), 2);
        QCOMPARE(w.OptComPort[0]->toolTip(), QStringLiteral("/dev/ttyUSB0 (USB2.0-Serial)"));
        // Everything unplugged: the list says what to do.
        machine.Set({});
        w.CmdRefresh->click();
        QCOMPARE(w.lstPorts->topLevelItemCount(), 1);
        QVERIFY(
            w.lstPorts->topLevelItem(0)->text(0).contains(QStringLiteral("Plug in the programming cable")));
        QCOMPARE(w.lstPorts->topLevelItem(0)->flags(), Qt::NoItemFlags);
        QCOMPARE(Checked(w), 2);
        QVERIFY(!w.OptComPort[0]->font().bold());
    }

    void theOnlyAdapterIsProposed() {
        test::DialogState s;
        FixedPortInfo machine({BuiltIn(QStringLiteral("/dev/ttyS0")), BuiltIn(QStringLiteral("/dev/ttyS1")),
                               Ch340(QStringLiteral("/dev/ttyUSB3"))});
        s.state.ComPortNumber = 3;
        frmComPort w(s.state, nullptr, &machine);
        QCOMPARE(Checked(w), 1); // ttyUSB3 comes first
        QVERIFY(w.lblNote->isHidden());
        w.CmdOk->click();
        QCOMPARE(s.state.ComPortIdentity, QStringLiteral("/dev/ttyUSB3"));
    }

    void portOverrideIsNamed() {
        test::DialogState s(1);
        s.state.PortOverride = QStringLiteral("ttyUSB7");
        FixedPortInfo machine({Ch340(QStringLiteral("/dev/ttyUSB0"))});
        frmComPort w(s.state, nullptr, &machine);
        QVERIFY(!w.lblNote->isHidden());
        QVERIFY(w.lblNote->text().contains(QStringLiteral("/dev/ttyUSB7")));
        QCOMPARE(w.OptComPort[0]->toolTip(), QStringLiteral("已由 --port ttyUSB7 指定"));
    }

    void aPortInUseIsExplainedWhenATransferStarts() {
        test::TestRadio radio;
        const QString device = QString::fromStdString(radio.Device());
        QSerialPort holder; // another program has the port
        holder.setPortName(device);
        QVERIFY(holder.open(QIODevice::ReadWrite));
        for (int language : {0, 1}) {
            test::DialogState s(language);
            s.state.PortOverride = device;
            frmClone clone(s.state, nullptr, TransferPlan::FullRead());
            clone.Run();
            QCOMPARE(s.answers.asked.size(), 1);
            const MessageRequest &m = s.answers.asked.first();
            QCOMPARE(m.icon, AskIcon::Warning);
            QVERIFY2(m.text.contains(device), qPrintable(m.text));
            // The port's lock file names the program that holds it (here this very test).
            const QString self = QFileInfo(QCoreApplication::applicationFilePath()).fileName().left(15);
            const qint64 pid = QCoreApplication::applicationPid();
            QVERIFY2(m.text.contains(
                         language ? QStringLiteral("它正被 %1（进程 %2）使用。").arg(self).arg(pid)
                                  : QStringLiteral("it is in use by %1 (process %2).").arg(self).arg(pid)),
                     qPrintable(m.text));
        }
    }

    void mainWindowRemembersAndShowsThePort() {
        const QString ini = dir.filePath(QStringLiteral("main.ini"));
        {
            QSettings raw(ini, QSettings::IniFormat);
            raw.setValue(QLatin1String(kComPortValue), ComIdentity(5));
            raw.setValue(QLatin1String(kComPortNumberValue), QStringLiteral("5"));
        }
        ProgramState state;
        test::Answers answers;
        answers.Install(state);
        state.PortOverride = QStringLiteral("/dev/pts/77");
        {
            SettingsStore settings(ini);
            MDIForm1 window(state, settings);
            QCOMPARE(state.ComPortNumber, 5); // the choice of the last run, not COM1
            QCOMPARE(state.ComPortIdentity, ComIdentity(5));
            auto *strip = window.PicClone()->findChild<QLabel *>(QStringLiteral("lblPort"));
            QVERIFY(strip);
            QCOMPARE(strip->text(), QStringLiteral("Port: /dev/pts/77 (--port)"));
            // Choosing COM20 in the port window is written to the settings at once.
            test::WithModal([&] { window.Dispatch(QStringLiteral("miComPort")); },
                            [](QWidget *w) {
                                auto *ports = qobject_cast<frmComPort *>(w);
                                ports->OptComPort[19]->setChecked(true);
                                ports->CmdOk->click();
                            });
            QCOMPARE(state.ComPortNumber, 20);
            QSettings raw(ini, QSettings::IniFormat);
            QCOMPARE(raw.value(QLatin1String(kComPortNumberValue)).toString(), QStringLiteral("20"));
            QCOMPARE(raw.value(QLatin1String(kComPortValue)).toString(), state.ComPortIdentity);
            window.Dispatch(QStringLiteral("miChinese"));
            QCOMPARE(strip->text(), QStringLiteral("端口：/dev/pts/77（--port）"));
        }
    }

    // The machine's ports are scanned once: not again at every refresh of the windows (New, Open, a
    // language switch), once as the port window opens and at each Refresh, and when a device comes or
    // goes, which the status strip then shows.
    void portsAreScannedOnce() {
        QTemporaryDir dev;
        auto machine =
            std::make_unique<FixedPortInfo>(QList<PortInfo>{BuiltIn(QStringLiteral("/dev/ttyS0"))});
        FixedPortInfo *plugged = machine.get();
        auto ports = std::make_shared<CachedPortInfo>(std::move(machine), QStringList{dev.path()});
        ProgramState state;
        test::Answers answers;
        answers.Install(state);
        state.portList = ports;
        const QString file = dir.filePath(QStringLiteral("scan.dat"));
        QVERIFY(SaveDataFile(file, test::DialogState().image()).ok);
        SettingsStore settings(dir.filePath(QStringLiteral("scan.ini")));
        MDIForm1 window(state, settings);
        // The first scan runs while the window is built; the strip shows the port when it is done.
        auto *strip = window.PicClone()->findChild<QLabel *>(QStringLiteral("lblPort"));
        QTRY_COMPARE(strip->text(), QStringLiteral("COM1: /dev/ttyS0"));
        QCOMPARE(ports->Scans(), 1);
        window.Dispatch(QStringLiteral("miNew"));
        QVERIFY(window.OpenPath(file));
        window.Dispatch(QStringLiteral("miChinese"));
        window.Dispatch(QStringLiteral("miEnglish"));
        window.RefreshAll();
        QCOMPARE(ports->Scans(), 1);

        test::WithModal([&] { window.Dispatch(QStringLiteral("miComPort")); },
                        [](QWidget *w) { qobject_cast<frmComPort *>(w)->CmdRefresh->click(); });
        QCOMPARE(ports->Scans(), 3);

        // The cable is plugged in: the strip names it without anybody asking.
        plugged->Set({BuiltIn(QStringLiteral("/dev/ttyS0")), Ch340(QStringLiteral("/dev/ttyUSB0"))});
        QVERIFY(QFile(dev.filePath(QStringLiteral("ttyUSB0"))).open(QIODevice::WriteOnly));
        QTRY_COMPARE(strip->text(),
                     QStringLiteral("COM1: /dev/ttyUSB0 (USB2.0-Serial) - the only USB serial adapter"));
        QCOMPARE(ports->Scans(), 4);
    }
};

QTEST_MAIN(TestPortWindow)
#include "test_port_window.moc"
