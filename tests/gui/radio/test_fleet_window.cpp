// Program Several Radios: the table checked as it is typed (in both languages), and a run over three
// radios against the test radio with one failure and a retry, its log beside the units file, a backup
// per radio, and a run taken up again where it stopped.
#include "core/codeplug/options.h"
#include "core/datafile/backups.h"
#include "core/fleet/unit_run_log.h"
#include "gui/radio/fleet_window.h"
#include "gui/shell/window_registry.h"
#include "support/gui_support.h"
#include "support/test_radio.h"

#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace velor;

namespace {

void Cell(FleetWindow &w, int row, int column, const QString &text) {
    if (w.tblUnits->rowCount() <= row)
        w.tblUnits->setRowCount(row + 1);
    w.tblUnits->setItem(row, column, new QTableWidgetItem(text));
}

QString Result(FleetWindow &w, int row) {
    const QTableWidgetItem *item = w.tblUnits->item(row, w.tblUnits->columnCount() - 1);
    return item ? item->text() : QString();
}

QString Message(test::TestRadio &radio) {
    MemoryImage image;
    image.bytes = radio.Memory();
    return Options::Load(image).PowerOnMessageText();
}

QByteArray ReadAll(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestFleetWindow : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void cleanupTestCase() { QDir(BackupFolder()).removeRecursively(); }

    // The window is a command of the Program menu, made through the command table.
    void openedFromTheCommandTable() {
        test::DialogState s;
        const auto window = CreateModalWindow(QStringLiteral("miFleet"), s.state, nullptr);
        QVERIFY(qobject_cast<FleetWindow *>(window.get()));
    }

    // Each typed value is checked as the cell changes: a refusal names the row and column in the
    // window's language, marks the cell, and keeps Start off until it is corrected.
    void checkedAsTyped_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QString>("prompt");
        QTest::newRow("English") << 0 << "Row 1, DTMF ID: a code of 3 to 8 characters, or empty"
                                 << "Connect radio unit01 and press Start";
        QTest::newRow("Chinese") << 1 << QString() << QString();
    }
    void checkedAsTyped() {
        QFETCH(int, language);
        QFETCH(QString, refusal);
        QFETCH(QString, prompt);
        test::DialogState s(language);
        FleetWindow w(s.state);
        QVERIFY(!w.cmdStart->isEnabled());
        // The columns are captioned in the window's language; the tool tip names the file's column.
        QCOMPARE(w.tblUnits->horizontalHeaderItem(1)->toolTip(), QStringLiteral("dtmf_id"));
        Cell(w, 0, 0, QStringLiteral("unit01"));
        Cell(w, 0, 1, QStringLiteral("12"));
        QCOMPARE(w.lstProblems->count(), 1);
        QVERIFY(!w.cmdStart->isEnabled());
        QCOMPARE(w.tblUnits->item(0, 1)->background().color(), QColor(255, 200, 200));
        const QString text = w.lstProblems->item(0)->text();
        if (!refusal.isEmpty())
            QCOMPARE(text, refusal);
        else // the Chinese words, with the row and the column's caption
            QVERIFY(text.contains(QStringLiteral("DTMF")) && !text.contains(QStringLiteral("dtmf_id")) && !text.contains(QStringLiteral("Row")) &&
                    text.contains(QChar(0x7801))); // 码
        Cell(w, 1, 0, QStringLiteral("UNIT01"));
        QCOMPARE(w.lstProblems->count(), 2);
        Cell(w, 1, 0, QStringLiteral("unit02"));
        Cell(w, 0, 1, QStringLiteral("123"));
        QCOMPARE(w.lstProblems->count(), 0);
        QVERIFY(w.cmdStart->isEnabled());
        QCOMPARE(w.tblUnits->item(0, 1)->background().style(), Qt::NoBrush);
        if (!prompt.isEmpty())
            QCOMPARE(w.lblPrompt->text(), prompt);
        else
            QVERIFY(w.lblPrompt->text().contains(QStringLiteral("unit01")) &&
                    !w.lblPrompt->text().contains(QStringLiteral("Connect")));
        Cell(w, 2, 0, QStringLiteral("a/b"));
        QCOMPARE(w.lstProblems->count(), 1);
        QVERIFY(!w.cmdStart->isEnabled());
    }

    // Three radios: the second is at first a radio of another model; Retry with the right one goes
    // through. Each radio ends with its own identity and a backup; the log says it all, and is shown.
    void runOverThreeRadiosWithOneRetry() {
        test::TestRadio radio;
        test::DialogState s;
        s.state.PortOverride = QString::fromStdString(radio.Device());
        const QString units = dir.filePath(QStringLiteral("fleet.csv"));
        {
            QFile f(units);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("unit,message,dtmf_id\r\nunit01,ONE,101\r\nunit02,TWO,102\r\nunit03,THREE,103\r\n");
        }
        QDir(BackupFolder()).removeRecursively();
        FleetWindow w(s.state);
        QVERIFY(w.OpenUnitsFile(units));
        QCOMPARE(w.lblPrompt->text(), QStringLiteral("Connect radio unit01 and press Start"));

        w.cmdStart->click();
        QVERIFY(w.Programming());
        QVERIFY(!w.cmdStart->isEnabled() && w.cmdStop->isEnabled());
        QTRY_COMPARE_WITH_TIMEOUT(w.lblPrompt->text(), QStringLiteral("Connect radio unit02 and press Start"),
                                  20000);
        QCOMPARE(Message(radio), QStringLiteral("ONE"));
        QCOMPARE(Result(w, 0), QStringLiteral("done"));

        test::RadioFaults other;
        other.model = "ZT-K99";
        radio.SetFaults(other);
        w.cmdStart->click();
        QTRY_COMPARE_WITH_TIMEOUT(w.lblPrompt->text(),
                                  QStringLiteral("Radio unit02 failed. Retry, Skip or Stop."), 20000);
        QCOMPARE(Result(w, 1), QStringLiteral("failed: Model error!"));
        QVERIFY(w.cmdRetry->isEnabled() && !w.cmdStart->isEnabled());

        radio.SetFaults({});
        w.cmdRetry->click();
        QTRY_COMPARE_WITH_TIMEOUT(w.lblPrompt->text(), QStringLiteral("Connect radio unit03 and press Start"),
                                  20000);
        QCOMPARE(Message(radio), QStringLiteral("TWO"));
        QCOMPARE(Result(w, 1), QStringLiteral("done"));

        w.cmdStart->click();
        QTRY_COMPARE_WITH_TIMEOUT(w.lblPrompt->text(),
                                  QStringLiteral("The run is over: 3 of 3 radios are done."), 20000);
        QCOMPARE(Message(radio), QStringLiteral("THREE"));

        const QList<RunLogEntry> log = ReadRunLog(ReadAll(RunLogPath(units)));
        QCOMPARE(log.size(), 4);
        QCOMPARE(log[1].unit, QStringLiteral("unit02"));
        QCOMPARE(log[1].result, UnitResult::Failed);
        QCOMPARE(log[1].detail, QStringLiteral("Model error!"));
        QCOMPARE(log[1].port, QString::fromStdString(radio.Device()));
        QCOMPARE(DoneUnits(log).size(), 3);
        QVERIFY(w.txtLog->isVisible() || !w.txtLog->isHidden());
        QVERIFY(w.txtLog->toPlainText().contains(QStringLiteral("unit02")));
        QCOMPARE(ListBackups(BackupFolder()).size(), 4); // one per write, the failed one too
    }

    // A run stopped part way is taken up again with the radios the log does not name as done.
    void resumedWhereItStopped() {
        test::TestRadio radio;
        test::DialogState s;
        s.state.PortOverride = QString::fromStdString(radio.Device());
        const QString units = dir.filePath(QStringLiteral("resume.csv"));
        {
            QFile f(units);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("unit,message\r\nr1,R1\r\nr2,R2\r\n");
        }
        {
            FleetWindow w(s.state);
            QVERIFY(w.OpenUnitsFile(units));
            w.cmdStart->click();
            QTRY_COMPARE_WITH_TIMEOUT(w.lblPrompt->text(), QStringLiteral("Connect radio r2 and press Start"),
                                      20000);
            w.cmdStop->click();
            QVERIFY(w.txtLog->toPlainText().contains(QStringLiteral("r1")));
        }
        FleetWindow again(s.state);
        QVERIFY(again.OpenUnitsFile(units));
        QCOMPARE(Result(again, 0), QStringLiteral("done"));
        QCOMPARE(again.lblPrompt->text(), QStringLiteral("Connect radio r2 and press Start"));
        again.cmdStart->click();
        QTRY_COMPARE_WITH_TIMEOUT(again.lblPrompt->text(),
                                  QStringLiteral("The run is over: 2 of 2 radios are done."), 20000);
        QCOMPARE(Message(radio), QStringLiteral("R2"));
        QCOMPARE(radio.Count('E') >= 2, true);
    }
};

QTEST_MAIN(TestFleetWindow)
#include "test_fleet_window.moc"
