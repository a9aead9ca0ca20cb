// When the radio does not answer, in the program: Program > Check Cable and Radio (the check on a
// pseudo-terminal, the port finder), the connecting guide beside the first transfer, the serial traces
// kept in the log folder and the support bundle.

#include "../shell/shell_fixture.h"
#include "core/config/log.h"
#include "core/config/support_bundle.h"
#include "core/datafile/data_file.h"
#include "core/i18n/tr.h"
#include "core/radiolink/clone_transfer.h"
#include "core/radiolink/port_naming.h"
#include "core/radiolink/serial_trace.h"
#include "gui/radio/clone_window.h"
#include "gui/radio/connect_guide_window.h"
#include "gui/radio/doctor_window.h"
#include "support/test_radio.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace velor;

namespace {
PortInfo UsbPort(const QString &device, int product, const QString &serial) {
    PortInfo p;
    p.device = device;
    p.description = QStringLiteral("USB-Serial Controller");
    p.vendorId = 0x067B;
    p.productId = product;
    p.serialNumber = serial;
    return p;
}
} // namespace

class TestDoctorWindow : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    int counter = 0;
    QString Ini() { return dir.filePath(QStringLiteral("s%1.ini").arg(++counter)); }

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); } // traces go to a folder of the tests

    // The check on a radio that answers and on a silent line, worded in the window's language; the
    // check keeps its trace in the log folder.
    void checkOnTheLine_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("silent");
        QTest::newRow("English, radio answers") << kEnglish << false;
        QTest::newRow("Chinese, radio answers") << kChinese << false;
        QTest::newRow("English, silent") << kEnglish << true;
        QTest::newRow("Chinese, silent") << kChinese << true;
    }
    void checkOnTheLine() {
        QFETCH(int, language);
        QFETCH(bool, silent);
        test::RadioFaults faults;
        faults.dropHandshakes = silent ? 1000 : 0;
        test::TestRadio radio(faults);
        test::DialogState s(language);
        FixedPortInfo none;
        CableDoctorWindow window(s.state, nullptr, &none);
        QVERIFY(window.txtReport->toPlainText().contains(Tr(language, "doctor-no-ports")));
        window.cboPort->setEditText(QString::fromStdString(radio.Device()));
        QSignalSpy done(&window, &CableDoctorWindow::checkFinished);
        window.cmdCheck->click();
        QVERIFY(!window.cmdCheck->isEnabled());
        QVERIFY(done.wait(10000));
        const QString report = window.txtReport->toPlainText();
        const QString verdict = Tr(language, silent ? "doctor-silent" : "doctor-answered",
                                   {QStringLiteral("ZT-K47"), QString::fromStdString(radio.Device())});
        QVERIFY2(report.contains(verdict), qPrintable(report));
        QVERIFY(report.contains(Tr(language, "doctor-end-sent")));
        QVERIFY(window.cmdCheck->isEnabled());
        QTRY_VERIFY(!radio.Frames().empty() && radio.Frames().back() == "E");
        const QString trace = MainWindowTrace();
        QVERIFY(trace.endsWith(QLatin1String("-doctor.txt")));
    }

    // Unplug, Next, plug in, Next: the port that appeared is the program's port once the window closes.
    void portFinder() {
        test::DialogState s;
        const PortInfo other = UsbPort(QStringLiteral("/dev/ttyUSB0"), 0x23A3, QStringLiteral("A1"));
        const PortInfo cable = UsbPort(QStringLiteral("/dev/ttyUSB1"), 0x2303, QStringLiteral("B2"));
        FixedPortInfo ports({other, cable});
        CableDoctorWindow window(s.state, nullptr, &ports);
        // The old PL2303 is named with its known trouble.
        QVERIFY(window.txtReport->toPlainText().contains(Tr(kEnglish, "doctor-pl2303-old")));
        window.cmdFind->click();
        QCOMPARE(window.lblFinder->text(), Tr(kEnglish, "finder-unplug"));
        ports.Set({other});
        window.cmdNext->click();
        QCOMPARE(window.lblFinder->text(), Tr(kEnglish, "finder-plug"));
        ports.Set({cable, other});
        window.cmdNext->click();
        QCOMPARE(window.lblFinder->text(), Tr(kEnglish, "finder-found", {PortLabel(cable)}));
        QCOMPARE(s.state.ComPortIdentity, PortIdentity(cable));
        QCOMPARE(s.state.ComPortNumber, 2);
        QCOMPARE(window.cboPort->currentData().toString(), cable.device);
        window.cmdClose->click();
        QCOMPARE(window.result(), int(QDialog::Accepted));

        // Nothing new appears: the choice stays and the window says what may be wrong.
        test::DialogState t;
        CableDoctorWindow again(t.state, nullptr, &ports);
        again.cmdFind->click();
        again.cmdNext->click();
        again.cmdNext->click();
        QCOMPARE(again.lblFinder->text(), Tr(kEnglish, "finder-none"));
        QVERIFY(t.state.ComPortIdentity.isEmpty());
        again.cmdClose->click();
        QCOMPARE(again.result(), int(QDialog::Rejected));
    }

    // The guide opens beside the first Read of a session; "do not show again" is remembered.
    void connectingGuideBeforeTheFirstTransfer() {
        const QString ini = Ini();
        {
            test::ShellFixture f(ini);
            f.answers.replies = {button::Cancel}; // the read is not wanted now
            f.window->Dispatch(QStringLiteral("miRead"));
            auto *guide = qobject_cast<ConnectingGuideWindow *>(
                f.window->ModelessWindow(QStringLiteral("miConnecting")));
            QVERIFY(guide);
            QVERIFY(guide->isVisible());
            QVERIFY(!guide->chkDoNotShow->isChecked());
            guide->chkDoNotShow->setChecked(true);
            guide->cmdOk->click();
            QTRY_VERIFY(!f.window->ModelessWindow(QStringLiteral("miConnecting")));
        }
        test::ShellFixture f(ini);
        f.answers.replies = {button::Cancel};
        f.window->Dispatch(QStringLiteral("miRead"));
        QVERIFY(!f.window->ModelessWindow(QStringLiteral("miConnecting")));
        // Help > Connecting the Radio shows it all the same, ticked as stored, in the program's language.
        f.window->Dispatch(QStringLiteral("miChinese"));
        f.window->Dispatch(QStringLiteral("miConnecting"));
        auto *guide =
            qobject_cast<ConnectingGuideWindow *>(f.window->ModelessWindow(QStringLiteral("miConnecting")));
        QVERIFY(guide);
        QVERIFY(guide->chkDoNotShow->isChecked());
        QCOMPARE(guide->windowTitle(), Tr(kChinese, "connecting-the-radio"));
        // The Help menu offers the new entries before the manual.
        const QList<QAction *> help = f.window->Menu(QStringLiteral("miHelp"))->actions();
        for (const char *key : {"miConnecting", "miLastTrace", "miLogFolder", "miSupportBundle"})
            QVERIFY2(help.indexOf(f.window->Action(QLatin1String(key))) >= 0 &&
                         help.indexOf(f.window->Action(QLatin1String(key))) <
                             help.indexOf(f.window->Action(QStringLiteral("miManual"))),
                     key);
    }

    // Every transfer of the program keeps a trace in the log folder, the newest ten of them.
    void transfersKeepTraces() {
        test::TestRadio radio;
        test::ShellFixture f(Ini());
        f.state.PortOverride = QString::fromStdString(radio.Device());
        for (int i = 0; i < frmClone::kKeptTraces + 1; ++i)
            f.window->Dispatch(QStringLiteral("miRead"));
        QCOMPARE(f.answers.asked.last().text, QStringLiteral("Reading completed!"));
        QCOMPARE(TraceFiles(LogFolder()).size(), frmClone::kKeptTraces);
        const QString last = MDIForm1::LastTracePath();
        QVERIFY(last.endsWith(QLatin1String("-read.txt")));
        const QByteArray text = test::Contents(last);
        QVERIFY(text.contains("> 47 4F 4E 4C 49 4E 45  |GONLINE|"));
        QVERIFY(text.contains("-- outcome: the transfer is complete"));
    }

    // The support bundle: the configuration only when asked for; where the user says.
    void supportBundle_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("withConfiguration");
        QTest::newRow("with the configuration") << int(button::Yes) << true;
        QTest::newRow("without it") << int(button::No) << false;
    }
    void supportBundle() {
        QFETCH(int, answer);
        QFETCH(bool, withConfiguration);
        test::ShellFixture f(Ini());
        const QString zip = dir.filePath(QStringLiteral("bundle%1.zip").arg(answer));
        f.files = {zip};
        f.answers.replies = {answer};
        f.window->Dispatch(QStringLiteral("miSupportBundle"));
        QCOMPARE(f.answers.asked.last().text, Tr(kEnglish, "support-bundle-saved", {zip}));
        const QStringList entries = ZipEntries(zip);
        QVERIFY(entries.contains(QStringLiteral("system.txt")));
        QVERIFY(entries.contains(QStringLiteral("ports.txt")));
        QCOMPARE(entries.contains(QStringLiteral("configuration.dat")), withConfiguration);
        if (withConfiguration)
            QCOMPARE(ZipEntry(zip, QStringLiteral("configuration.dat")), EncodeDataFile(f.state.image()));
        // Cancelled at the question: nothing is written.
        const QString none = dir.filePath(QStringLiteral("none.zip"));
        f.files = {none};
        f.answers.replies = {button::Cancel};
        f.window->Dispatch(QStringLiteral("miSupportBundle"));
        QVERIFY(!QFile::exists(none));
    }

private:
    static QString MainWindowTrace() { return MDIForm1::LastTracePath(); }
};

QTEST_MAIN(TestDoctorWindow)
#include "test_doctor_window.moc"
