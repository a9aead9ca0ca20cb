// Program > Verify Radio against the test radio: the clone window reads back rows 0-251, then the
// result says the radio holds the configuration or lists what differs; a failed or cancelled verify
// changes nothing.

#include "core/codeplug/channel_codec.h"
#include "core/datafile/backups.h"
#include "gui/radio/verify_window.h"
#include "gui/shell/main_window.h"
#include "gui/shell/shell_fixture.h"
#include "support/gui_support.h"
#include "support/test_radio.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <cstring>

using namespace velor;

namespace {
struct ResultWindow {
    bool shown = false;
    QString title;
    QString summary;
    QStringList lines;
};

// Dispatches Verify Radio; when the result window opens, reads it and closes it with its button.
ResultWindow Verify(MDIForm1 &window) {
    ResultWindow seen;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *result = qobject_cast<frmVerify *>(QApplication::activeModalWidget());
        if (!result)
            return;
        seen.shown = true;
        seen.title = result->windowTitle();
        seen.summary = result->lblSummary->text();
        for (int i = 0; i < result->lstDifferences->count(); ++i)
            seen.lines << result->lstDifferences->item(i)->text();
        result->cmdClose->click();
    });
    poll.start();
    window.Dispatch(QStringLiteral("miVerify"));
    return seen;
}
} // namespace

class TestVerifyRadio : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    QString Ini(const char *name) const { return dir.filePath(QString::fromLatin1(name)); }

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void cleanupTestCase() { QDir(BackupFolder()).removeRecursively(); }

    void menuEntryAfterWrite() {
        for (const int language : {0, 1}) {
            test::ShellFixture f(Ini("menu.ini"), QString::number(language));
            const QList<QAction *> program = f.window->Menu(QStringLiteral("miProgram"))->actions();
            const auto write = program.indexOf(f.window->Action(QStringLiteral("miWrite")));
            QVERIFY(write >= 0 && write + 1 < program.size());
            QCOMPARE(program.at(write + 1), f.window->Action(QStringLiteral("miVerify")));
            QCOMPARE(f.window->Action(QStringLiteral("miVerify"))->text(),
                     language == 0 ? QStringLiteral("&Verify Radio") : QStringLiteral("校验对讲机(&V)"));
        }
    }

    void verifyAgainstTheTestRadio() {
        test::TestRadio radio;
        test::ShellFixture f(Ini("verify.ini"));
        f.state.PortOverride = QString::fromStdString(radio.Device());
        // A radio that held something else, then a write: right after it the radio holds the open
        // configuration (its tuning rows are its own and are not compared).
        std::array<uint8_t, 4096> memory{};
        memory.fill(0x11);
        std::memcpy(memory.data() + kModelId, "ZT-K47", 6);
        radio.SetMemory(memory);
        f.window->Dispatch(QStringLiteral("miWrite"));
        QCOMPARE(f.answers.asked.last().text, QStringLiteral("Writing completed!"));
        memory = radio.Memory();
        QCOMPARE(memory[0x0FC0], uint8_t(0x11));
        const MemoryImage before = f.state.image();

        // Equal: one message, no question before, no "Reading completed!" in between; rows 0-251 only.
        f.answers.asked.clear();
        const int writes = radio.Count('W');
        const ResultWindow equal = Verify(*f.window);
        QVERIFY(!equal.shown);
        QCOMPARE(f.answers.Texts(),
                 QStringList{QStringLiteral("Equal: the radio holds this configuration.")});
        QCOMPARE(f.answers.asked.last().title, QStringLiteral("Verify Radio"));
        QCOMPARE(f.answers.asked.last().icon, AskIcon::Information);
        QCOMPARE(radio.Count('R'), 63);
        QCOMPARE(radio.Count('W'), writes);
        QVERIFY(f.state.image() == before);
        QVERIFY(!f.window->Modified());

        // An unsaved grid edit counts, as it would for a write; a channel changed on the radio is named.
        // Neither the image nor its unsaved state changes.
        f.TypeChannel(2, QStringLiteral("145.75000"));
        const MemoryImage edited = f.state.image();
        MemoryImage changed;
        changed.bytes = memory;
        SetChannelUsed(changed, 5, true);
        SetFreq(changed, 5, Side::Rx, QStringLiteral("145.50000"));
        SetFreq(changed, 5, Side::Tx, QStringLiteral("145.50000"));
        SetChannelName(changed, 5, QStringLiteral("REPEAT1"));
        radio.SetMemory(changed.bytes);
        f.answers.asked.clear();
        const ResultWindow different = Verify(*f.window);
        QVERIFY(different.shown);
        QVERIFY(f.answers.asked.isEmpty());
        QCOMPARE(different.title, QStringLiteral("Verify Radio"));
        QVERIFY2(different.summary.startsWith(QStringLiteral("Different: 2 parts")),
                 qPrintable(different.summary));
        QCOMPARE(different.lines,
                 QStringList({QStringLiteral("Channel 2: empty on the radio"),
                              QStringLiteral("Channel 5 (REPEAT1): empty in this configuration")}));
        QVERIFY(f.state.image() == edited);
        QVERIFY(f.window->Modified());
        QCOMPARE(radio.Memory(), changed.bytes);

        // In Chinese.
        f.window->Dispatch(QStringLiteral("miChinese"));
        const ResultWindow chinese = Verify(*f.window);
        QCOMPARE(chinese.title, QStringLiteral("校验对讲机"));
        QCOMPARE(chinese.lines, QStringList({QStringLiteral("信道 2：对讲机上为空"),
                                             QStringLiteral("信道 5（REPEAT1）：本配置中为空")}));
        f.window->Dispatch(QStringLiteral("miEnglish"));

        // A silent radio, Retry once, then Cancel: no result, nothing changed.
        test::RadioFaults silent;
        silent.dropHandshakes = 100;
        radio.SetFaults(silent);
        f.answers.asked.clear();
        f.answers.replies = {button::Retry, button::Cancel};
        const ResultWindow cancelled = Verify(*f.window);
        QVERIFY(!cancelled.shown);
        const QString question =
            QStringLiteral("Check Connection. Retry or Cancel?\nPort: ") + f.state.PortOverride;
        QCOMPARE(f.answers.Texts(), QStringList({question, question}));
        QVERIFY(f.state.image() == edited);
        QVERIFY(f.window->Modified());

        // A block lost once and retried: the verify goes on to its result.
        test::RadioFaults lostOnce;
        lostOnce.dropBlockAddress = 0x0400;
        lostOnce.dropBlockTimes = 1;
        radio.SetFaults(lostOnce);
        f.answers.asked.clear();
        f.answers.replies = {button::Retry};
        const ResultWindow retried = Verify(*f.window);
        QVERIFY(retried.shown);
        QCOMPARE(retried.lines.size(), 2);
        QCOMPARE(f.answers.Texts(), QStringList{question});
    }

    // The radio goes away part way: the port's failure is shown, no result, the image stays.
    void radioGone() {
        test::RadioFaults vanish;
        vanish.vanishAfterBlocks = 5;
        test::TestRadio radio(vanish);
        test::ShellFixture f(Ini("gone.ini"));
        radio.SetMemory(f.state.image().bytes);
        f.state.PortOverride = QString::fromStdString(radio.Device());
        const MemoryImage before = f.state.image();
        f.answers.replies = {button::Cancel};
        const ResultWindow gone = Verify(*f.window);
        QVERIFY(!gone.shown);
        QVERIFY(!f.answers.asked.isEmpty());
        QVERIFY(f.answers.asked.last().icon != AskIcon::Information);
        QVERIFY(f.state.image() == before);
        QVERIFY(!f.window->Modified());
        QVERIFY(!QApplication::activeModalWidget());
    }
};

QTEST_MAIN(TestVerifyRadio)
#include "test_verify_radio.moc"
