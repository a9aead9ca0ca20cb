#include "core/codeplug/channel_codec.h"
#include "core/datafile/data_file.h"
#include "core/document/configuration.h"
#include "gui/shell/shell_fixture.h"
#include "support/app_windows.h"
#include "support/default_image.h"

#include "core/formats/csv_channels.h"
#include "core/formats/yaml_config.h"
#include "gui/diagnostics/memory_map_window.h"
#include "support/test_radio.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QPushButton>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>

using namespace velor;

// Whether the configuration changed, and taking changes back (Undo / Redo).
class TestUndoRedo : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    int counter = 0;

    QString Ini() { return dir.filePath(QStringLiteral("s%1.ini").arg(++counter)); }
    QString File(const QString &name) const { return dir.filePath(name); }

    // Random bytes with valid band limits (invalid ones are rewritten on opening, an unsaved change).
    static MemoryImage RandomImage(QRandomGenerator &random, bool uhf) {
        MemoryImage image;
        for (uint8_t &b : image.bytes)
            b = static_cast<uint8_t>(random.bounded(256));
        if (uhf)
            image.Write(kBandLimits, {0x43, 0x00, 0x44, 0x00, 0x40, 0x00, 0x48, 0x00});
        else
            image.Write(kBandLimits, {0x14, 0x40, 0x14, 0x60, 0x13, 0x60, 0x17, 0x40});
        return image;
    }

    static QString RxCell(test::ShellFixture &f, int c) {
        return test::ChannelWindow(*f.window)->GetGrid().TextMatrix(c, 1);
    }
    // Opens the editor of a channel's receive cell and types into it, without committing.
    static void TypeOpen(test::ShellFixture &f, int channel, const QString &text) {
        GridEditing &editing = test::ChannelWindow(*f.window)->Editing();
        editing.GetGrid().SetCurrent(channel, 1);
        editing.Open();
        QLineEdit *box = nullptr;
        for (QLineEdit *edit : test::ChannelWindow(*f.window)->findChildren<QLineEdit *>())
            if (edit->isVisible())
                box = edit;
        QVERIFY(box);
        box->setText(text);
    }
    // Types into a channel's receive cell and commits it as Enter would: the edit is in the image at once.
    static void CommitCell(test::ShellFixture &f, int channel, const QString &text) {
        TypeOpen(f, channel, text);
        test::ChannelWindow(*f.window)->Editing().CommitOpen();
        QCOMPARE(GetChannelUsed(f.state.image(), channel), !text.isEmpty());
    }
    static void Trigger(test::ShellFixture &f, const char *key) {
        QAction *action = f.window->Action(QString::fromLatin1(key));
        QVERIFY(action);
        QVERIFY(action->isEnabled());
        action->trigger();
    }

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); } // backups of reads go there
    void cleanupTestCase() { QDir(BackupFolder()).removeRecursively(); }

    // A channel stored outside the bands keeps its frequencies through edits of its other cells, a
    // refused typed frequency, Undo and Redo; only a frequency typed into a band replaces them.
    void storedOutOfBandKeptThroughEditsAndUndo() {
        MemoryImage image = test::DefaultImage();                       // bands 144-146 MHz
        const QByteArray stored("\x14\x70\x00\x00\x14\x70\x00\x00", 8); // 147.0, simplex
        image.Write(RecordAddress(1), reinterpret_cast<const uint8_t *>(stored.constData()), 8);
        image.Write(RecordAddress(1) + 8, {0xFF, 0xFF, 0xFF, 0xFF, 0x18, 0x00});
        SetChannelUsed(image, 1, true);
        const QString path = File(QStringLiteral("keypad.dat"));
        QVERIFY(SaveDataFile(path, image).ok);
        test::ShellFixture f(Ini());
        f.files = {path};
        QVERIFY(f.window->Open());
        frmChannel *channels = test::ChannelWindow(*f.window);
        const auto frequencies = [&f] { return f.state.image().Slice(RecordAddress(1), 8); };

        channels->TypeCell(1, col::Name, QStringLiteral("KEYPAD"));
        channels->TypeCell(1, col::Power, QStringLiteral("Low"));
        QCOMPARE(frequencies(), stored);
        QCOMPARE(GetChannelName(f.state.image(), 1), QStringLiteral("KEYPAD"));
        QVERIFY(channels->TypeCell(1, col::Rx, QStringLiteral("147")).why.IsSet()); // typed: refused
        QCOMPARE(frequencies(), stored);
        Trigger(f, "miUndo");
        Trigger(f, "miUndo");
        QVERIFY(f.state.image() == image);
        Trigger(f, "miRedo");
        QCOMPARE(frequencies(), stored);
        QCOMPARE(RxCell(f, 1), QStringLiteral("147.00000"));

        channels->TypeCell(1, col::Rx, QStringLiteral("145.5"));
        QCOMPARE(frequencies(), QByteArray("\x14\x55\x00\x00\x14\x55\x00\x00", 8)); // the TX follows
        Trigger(f, "miUndo");
        QCOMPARE(frequencies(), stored);
        QCOMPARE(GetChannelName(f.state.image(), 1), QStringLiteral("KEYPAD"));
    }

    // Every kind of change is one step: Undo gives back the exact bytes and bands before it (and the
    // grids show them), Redo the exact ones after it; undone to the save point, nothing is modified.
    void eachKindOfChange_data() {
        QTest::addColumn<QString>("change");
        for (const char *change : {"grid edit", "grid delete", "dialog OK", "memory map OK", "model change",
                                   "text import", "CSV import", "read from radio"})
            QTest::newRow(change) << QString::fromLatin1(change);
    }
    void eachKindOfChange() {
        QFETCH(QString, change);
        test::ShellFixture f(Ini());
        // A saved file with a channel as the starting point.
        MemoryImage start = test::DefaultImage();
        start.Write(0, {0x14, 0x55, 0x00, 0x00, 0x14, 0x55, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x18, 0x00,
                        0xFF, 0xFF});
        SetChannelUsed(start, 1, true);
        const QString path = File(QStringLiteral("start.dat"));
        QVERIFY(SaveDataFile(path, start).ok);
        f.files = {path};
        QVERIFY(f.window->Open());
        QVERIFY(!f.window->Action(QStringLiteral("miUndo"))->isEnabled());
        const Configuration before = f.state.document.Current();

        std::unique_ptr<test::TestRadio> radio;
        if (change == QLatin1String("grid edit")) {
            CommitCell(f, 4, QStringLiteral("145.125"));
        } else if (change == QLatin1String("grid delete")) {
            CommitCell(f, 1, QString());
        } else if (change == QLatin1String("dialog OK")) {
            test::WithModal(
                [&] { f.window->Dispatch(QStringLiteral("miMessage")); },
                [](QWidget *w) {
                    w->findChild<QLineEdit *>(QStringLiteral("txtMsg"))->setText(QStringLiteral("HELLO"));
                    w->findChild<QPushButton *>(QStringLiteral("cmdClose"))->click();
                });
        } else if (change == QLatin1String("memory map OK")) {
            test::WithModal(
                [&] {
                    QTest::mouseClick(f.window->PrgClone(), Qt::RightButton,
                                      Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
                },
                [](QWidget *w) {
                    auto *map = qobject_cast<frmMemoryMap *>(w);
                    map->Editing().GetGrid().SetTextMatrix(0xC6, 1,
                                                           QStringLiteral("5A")); // 0x0C50 (row 1 is 0x0000)
                    map->cmdOK->click();
                });
        } else if (change == QLatin1String("model change")) {
            f.ChooseBands(2);
        } else if (change == QLatin1String("text import")) {
            MemoryImage other = test::DefaultImage();
            other.Write(kBandLimits, {0x43, 0x00, 0x44, 0x00, 0x43, 0x00, 0x44, 0x00});
            other[0x0C50] = 'T';
            const QString yaml = File(QStringLiteral("import.yaml"));
            test::Put(yaml, ExportYaml(other));
            f.files = {yaml};
            f.window->Dispatch(QStringLiteral("miImportText"));
        } else if (change == QLatin1String("CSV import")) {
            const QString csv = File(QStringLiteral("import.csv"));
            test::Put(csv, QByteArray("Location,Frequency\r\n9,145.950000\r\n"));
            f.files = {csv};
            f.window->Dispatch(QStringLiteral("miImportCsv"));
        } else {
            radio = std::make_unique<test::TestRadio>();
            std::array<uint8_t, 4096> memory = test::DefaultImage().bytes;
            memory[0x0C50] = 'R';
            radio->SetMemory(memory);
            f.state.PortOverride = QString::fromStdString(radio->Device());
            f.window->Dispatch(QStringLiteral("miRead"));
            QCOMPARE(f.answers.asked.last().text, QStringLiteral("Reading completed!"));
        }
        const Configuration after = f.state.document.Current();
        QVERIFY(!(after == before));
        QCOMPARE(f.window->History().count(), 1);
        const bool savePointAfter =
            change == QLatin1String("model change") || change == QLatin1String("read from radio");
        QCOMPARE(f.window->Modified(), !savePointAfter);

        Trigger(f, "miUndo");
        QVERIFY(f.state.document.Current() == before);
        QCOMPARE(RxCell(f, 1), QStringLiteral("145.50000"));
        QCOMPARE(f.window->Modified(), savePointAfter);
        QCOMPARE(f.window->isWindowModified(), savePointAfter);
        QCOMPARE(f.window->History().isClean(), !savePointAfter);
        QVERIFY(!f.window->Action(QStringLiteral("miUndo"))->isEnabled());

        Trigger(f, "miRedo");
        QVERIFY(f.state.document.Current() == after);
        QCOMPARE(f.window->Modified(), !savePointAfter);
        QVERIFY(!f.window->Action(QStringLiteral("miRedo"))->isEnabled());
        // Committing the grids after an undo or redo is no further step.
        f.window->SaveAll();
        QCOMPARE(f.window->History().count(), 1);
        QVERIFY(f.window->Action(QStringLiteral("miUndo"))->isEnabled());
    }

    // Undoing back to the last save makes the configuration unmodified; the caption's mark follows.
    void undoToTheSavePoint() {
        test::ShellFixture f(Ini());
        CommitCell(f, 1, QStringLiteral("145.1"));
        CommitCell(f, 2, QStringLiteral("145.2"));
        const QString path = File(QStringLiteral("saved.dat"));
        f.files = {path};
        QVERIFY(f.window->SaveAs());
        const MemoryImage saved = f.state.image();
        CommitCell(f, 3, QStringLiteral("145.3"));
        QTRY_VERIFY(f.window->isWindowModified());
        Trigger(f, "miUndo");
        QVERIFY(f.state.image() == saved);
        QVERIFY(!f.window->Modified());
        QVERIFY(!f.window->isWindowModified());
        Trigger(f, "miUndo");
        QVERIFY(f.window->isWindowModified());
        QVERIFY(RxCell(f, 2).isEmpty());
        Trigger(f, "miRedo");
        QVERIFY(!f.window->isWindowModified());
        QCOMPARE(RxCell(f, 2), QStringLiteral("145.20000"));
        // Nothing to ask when leaving at the save point.
        f.answers.asked.clear();
        f.files = {path};
        QVERIFY(f.window->Open());
        QVERIFY(f.answers.asked.isEmpty());
    }

    // An edit still open in a cell is the last change: Undo commits it and takes that one back first.
    void undoTakesAnOpenEditFirst() {
        test::ShellFixture f(Ini());
        CommitCell(f, 1, QStringLiteral("145.1"));
        TypeOpen(f, 2, QStringLiteral("145.2"));
        QVERIFY(!GetChannelUsed(f.state.image(), 2));
        Trigger(f, "miUndo");
        QVERIFY(RxCell(f, 2).isEmpty());
        QCOMPARE(RxCell(f, 1), QStringLiteral("145.10000"));
        QVERIFY(GetChannelUsed(f.state.image(), 1));
        QVERIFY(!GetChannelUsed(f.state.image(), 2));
        Trigger(f, "miRedo");
        QCOMPARE(RxCell(f, 2), QStringLiteral("145.20000"));
    }

    // Each row operation of the grid is one step.
    void rowOperationsAreSteps() {
        test::ShellFixture f(Ini());
        CommitCell(f, 1, QStringLiteral("145.1"));
        CommitCell(f, 2, QStringLiteral("145.2"));
        const MemoryImage two = f.state.image();
        test::ChannelWindow(*f.window)->GetGrid().SetCurrent(1, 1);
        test::ChannelWindow(*f.window)->MoveChannels(+1);
        QCOMPARE(RxCell(f, 2), QStringLiteral("145.10000"));
        QCOMPARE(f.window->History().count(), 3);
        Trigger(f, "miUndo");
        QVERIFY(f.state.image() == two);
        QCOMPARE(RxCell(f, 1), QStringLiteral("145.10000"));
    }

    // More than a hundred steps are kept and taken back one by one, down to the exact first bytes.
    void manySteps() {
        test::ShellFixture f(Ini());
        const MemoryImage first = f.state.image();
        const int steps = 120;
        QVERIFY(f.window->History().undoLimit() >= steps);
        for (int i = 1; i <= steps; ++i) {
            f.state.image()[0x0C50 + i % 16] = static_cast<uint8_t>(i); // a message byte no grid holds
            f.window->SaveAll();
        }
        QCOMPARE(f.window->History().count(), steps);
        const MemoryImage last = f.state.image();
        for (int i = steps; i >= 1; --i) {
            QCOMPARE(int(f.state.image()[0x0C50 + i % 16]), i % 256);
            Trigger(f, "miUndo");
        }
        QVERIFY(f.state.image() == first);
        QVERIFY(!f.window->Action(QStringLiteral("miUndo"))->isEnabled());
        QVERIFY(!f.window->Modified());
        for (int i = 1; i <= steps; ++i)
            f.window->Dispatch(QStringLiteral("miRedo"));
        QVERIFY(f.state.image() == last);
    }

    // Edit > Undo and Redo with their keys, on the tool bar, in both languages; New and Open start anew.
    void entriesKeysAndNewHistory() {
        test::ShellFixture f(Ini());
        for (int pass = 0; pass < 2; ++pass) {
            QAction *undo = f.window->Action(QStringLiteral("miUndo"));
            QAction *redo = f.window->Action(QStringLiteral("miRedo"));
            QCOMPARE(undo->text(), pass == 0 ? QStringLiteral("&Undo") : QStringLiteral("撤销(&U)"));
            QCOMPARE(redo->text(), pass == 0 ? QStringLiteral("R&edo") : QStringLiteral("重做(&E)"));
            QCOMPARE(undo->shortcuts(), QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Z"))});
            QCOMPARE(redo->shortcuts(), (QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Y")),
                                                             QKeySequence(QStringLiteral("Ctrl+Shift+Z"))}));
            QVERIFY(f.window->Menu(QStringLiteral("miEdit"))->actions().mid(0, 2) ==
                    (QList<QAction *>{undo, redo}));
            QVERIFY(f.window->ToolBar()->actions().contains(undo));
            QVERIFY(f.window->ToolBar()->actions().contains(redo));
            f.window->Dispatch(QStringLiteral("miChinese"));
        }
        f.window->Dispatch(QStringLiteral("miEnglish"));
        // The keys reach the actions from the frame.
        CommitCell(f, 1, QStringLiteral("145.1"));
        f.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        f.window->MdiArea()->setFocus();
        QTest::keyClick(f.window.get(), Qt::Key_Z, Qt::ControlModifier);
        QTRY_VERIFY(!GetChannelUsed(f.state.image(), 1));
        QTest::keyClick(f.window.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QTRY_VERIFY(GetChannelUsed(f.state.image(), 1));
        QTest::keyClick(f.window.get(), Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(f.window.get(), Qt::Key_Y, Qt::ControlModifier);
        QTRY_VERIFY(GetChannelUsed(f.state.image(), 1));
        // New starts a new history.
        f.answers.replies = {button::No, button::Ok};
        f.window->Dispatch(QStringLiteral("miNew"));
        QCOMPARE(f.window->History().count(), 0);
        QVERIFY(!f.window->Action(QStringLiteral("miUndo"))->isEnabled());
        QVERIFY(!f.window->Action(QStringLiteral("miRedo"))->isEnabled());
    }

    // The tool tips of Undo and Redo name the step they would take, in the window's language.
    void tipsNameTheStep() {
        test::ShellFixture f(Ini());
        QAction *undo = f.window->Action(QStringLiteral("miUndo"));
        QAction *redo = f.window->Action(QStringLiteral("miRedo"));
        QCOMPARE(undo->toolTip(), QStringLiteral("Undo"));
        CommitCell(f, 4, QStringLiteral("145.125"));
        QCOMPARE(undo->toolTip(), QStringLiteral("Undo: Channel 4: added"));
        QCOMPARE(redo->toolTip(), QStringLiteral("Redo"));
        Trigger(f, "miUndo");
        QCOMPARE(undo->toolTip(), QStringLiteral("Undo"));
        QCOMPARE(redo->toolTip(), QStringLiteral("Redo: Channel 4: added"));
        f.window->Dispatch(QStringLiteral("miChinese")); // the bars are built anew
        QCOMPARE(f.window->Action(QStringLiteral("miRedo"))->toolTip(), QStringLiteral("重做：信道 4：新增"));
        Trigger(f, "miRedo");
        CommitCell(f, 4, QStringLiteral("145.5"));
        QCOMPARE(f.window->Action(QStringLiteral("miUndo"))->toolTip(),
                 QStringLiteral("撤销：信道 4：接收频率、发射频率")); // simplex: TX follows
    }

    // Asking leaves the editors alone: an edit still open in a cell is neither counted nor committed.
    void modifiedAsksTheImageOnly() {
        test::ShellFixture f(Ini());
        const MemoryImage before = f.state.image();
        TypeOpen(f, 6, QStringLiteral("145.3"));
        QVERIFY(!f.window->Modified());
        QVERIFY(f.state.image() == before);
        QVERIFY(test::ChannelWindow(*f.window)->Editing().EditorOpen());
        QVERIFY(!f.window->isWindowModified());
        test::ChannelWindow(*f.window)->Editing().CommitOpen();
        QVERIFY(f.window->Modified());
        QVERIFY(f.window->isWindowModified());
        // Deleting the channel again is no change.
        CommitCell(f, 6, QString());
        QVERIFY(!f.window->Modified());
        QVERIFY(!f.window->isWindowModified());
    }

    // What the editors write back from any image is what the core's comparison normalises it to, so a
    // file opened and committed unchanged is not modified.
    void editorsWriteBackAsTheCoreNormalises() {
        QRandomGenerator random(515);
        for (int round = 0; round < 8; ++round) {
            const MemoryImage raw = RandomImage(random, round % 2 == 0);
            const QString path = File(QStringLiteral("random%1.dat").arg(round));
            QVERIFY(SaveDataFile(path, raw).ok);
            test::ShellFixture f(Ini());
            f.files = {path};
            QVERIFY(f.window->Open());
            const MemoryImage loaded = f.state.image();
            QVERIFY(!f.window->Modified());
            f.window->SaveAll();
            const MemoryImage committed = f.state.image();
            QVERIFY(!(committed == loaded)); // random bytes always need some normalising
            QVERIFY(committed == AsWritten(loaded));
            QVERIFY(!f.window->Modified());
        }
    }
};

QTEST_MAIN(TestUndoRedo)
#include "test_undo_redo.moc"
