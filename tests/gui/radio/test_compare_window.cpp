// The compare window and the history: the differences with both values in both languages, takes of the
// other value as undo steps (byte for byte back), and the history of many backups.

#include "core/codeplug/channel_codec.h"
#include "core/codeplug/options.h"
#include "core/datafile/backup_history.h"
#include "core/datafile/data_file.h"
#include "gui/radio/compare_window.h"
#include "gui/radio/history_window.h"
#include "gui/shell/shell_fixture.h"
#include "support/default_image.h"

#include <QLineEdit>
#include <QTemporaryDir>
#include <QTreeWidget>

using namespace velor;

namespace {
// The rows of the compare window as "heading | item | this | other", shown rows only.
QStringList Rows(QTreeWidget *tree) {
    QStringList rows;
    for (int g = 0; g < tree->topLevelItemCount(); ++g) {
        QTreeWidgetItem *group = tree->topLevelItem(g);
        if (group->isHidden())
            continue;
        for (int c = 0; c < group->childCount(); ++c) {
            QTreeWidgetItem *row = group->child(c);
            if (!row->isHidden())
                rows << QStringList{group->text(0), row->text(0), row->text(1), row->text(2)}.join(" | ");
        }
    }
    return rows;
}

// The other configuration: channel 1 on 145.5 MHz named "OTHER", squelch A 5, the message "CLUB".
MemoryImage Other(const MemoryImage &from) {
    MemoryImage other = from;
    SetChannelUsed(other, 1, true);
    SetFreq(other, 1, velor::Side::Rx, QStringLiteral("145.50000"));
    SetFreq(other, 1, velor::Side::Tx, QStringLiteral("145.50000"));
    SetChannelName(other, 1, QStringLiteral("OTHER"));
    Options o = Options::Load(other);
    o.squelchA = 5;
    o.SetPowerOnMessage(QStringLiteral("HELLO"));
    o.Store(other);
    return other;
}
} // namespace

class TestCompareWindow : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    int counter = 0;
    QString Ini() { return dir.filePath(QStringLiteral("s%1.ini").arg(++counter)); }

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() { QDir(BackupFolder()).removeRecursively(); }
    void cleanupTestCase() { QDir(BackupFolder()).removeRecursively(); }

    void listsBothValuesInBothLanguages_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("English") << QStringLiteral("0")
                                 << QStringList{"Channels (1) | Channel 1 (OTHER) | empty | 145.50000 OTHER",
                                                "Optional Features (3) | Squelch Level-A | 4 | 5",
                                                "Optional Features (3) | PowerOn Msg | MERIDOX | HELLO",
                                                "Optional Features (3) | Channel reference | None | 1"};
        QTest::newRow("Chinese") << QStringLiteral("1")
                                 << QStringList{"信道 (1) | 信道 1（OTHER） | 空 | 145.50000 OTHER",
                                                "可选功能 (3) | 静噪等级-A | 4 | 5",
                                                "可选功能 (3) | 开机信息 | MERIDOX | HELLO",
                                                "可选功能 (3) | 信道引用 | 无 | 1"};
    }
    void listsBothValuesInBothLanguages() {
        QFETCH(QString, language);
        QFETCH(QStringList, rows);
        test::ShellFixture f(Ini(), language);
        const QString path = dir.filePath(QStringLiteral("other.dat"));
        QVERIFY(SaveDataFile(path, Other(f.state.image())).ok);
        f.files << path;
        QStringList found;
        const QString name = test::WithModal(
            [&] { f.window->Dispatch(QStringLiteral("miCompareFile")); },
            [&](QWidget *w) { found = Rows(w->findChild<QTreeWidget *>(QStringLiteral("tvwDifferences"))); });
        QCOMPARE(name, QStringLiteral("frmCompare"));
        if (found != rows)
            qWarning() << found;
        QCOMPARE(found, rows);
        // Cancelled file dialog: no window.
        QCOMPARE(test::WithModal([&] { f.window->Dispatch(QStringLiteral("miCompareFile")); }), QString());
    }

    // Each take is one undo step (several selected items one step); Undo gives the configuration back
    // byte for byte, Redo the other's values.
    void takeAndUndoRoundTrip() {
        test::ShellFixture f(Ini());
        // The configuration as the grids write it back (the channel reference of an empty channel
        // erased), so that what follows is the compare's doing alone.
        f.window->Dispatch(QStringLiteral("miSave")); // (its file dialog is cancelled)
        const MemoryImage before = f.state.image();
        const MemoryImage other = Other(before);
        const QString path = dir.filePath(QStringLiteral("other.dat"));
        QVERIFY(SaveDataFile(path, other).ok);
        const int steps = f.window->History().count();
        f.files << path;
        test::WithModal([&] { f.window->Dispatch(QStringLiteral("miCompareFile")); },
                        [&](QWidget *w) {
                            auto *compare = qobject_cast<frmCompare *>(w);
                            QVERIFY(compare);
                            QTreeWidget *tree = compare->tvwDifferences;
                            QCOMPARE(compare->Differences().size(), size_t(3));
                            // The filter narrows the list to the squelch; the heading counts what it shows.
                            compare->txtFilter->setText(QStringLiteral("squelch"));
                            QCOMPARE(Rows(tree),
                                     QStringList{"Optional Features (1 of 2) | Squelch Level-A | 4 | 5"});
                            tree->topLevelItem(1)->child(0)->setSelected(true);
                            compare->cmdTake->click();
                            QCOMPARE(f.window->History().count(), steps + 1);
                            QCOMPARE(compare->Differences().size(), size_t(2));
                            QCOMPARE(int(Options::Load(f.state.image()).squelchA), 5);
                            // Both groups left, selected as groups: one step.
                            compare->txtFilter->clear();
                            tree->clearSelection();
                            for (int g = 0; g < tree->topLevelItemCount(); ++g)
                                tree->topLevelItem(g)->setSelected(true);
                            compare->cmdTake->click();
                            QCOMPARE(f.window->History().count(), steps + 2);
                            QVERIFY(compare->Differences().empty());
                            QVERIFY(f.state.image() == other);
                        });
        // The grids reloaded what was taken: writing them back makes no step of its own.
        f.window->Dispatch(QStringLiteral("miSave")); // (its file dialog is cancelled)
        QCOMPARE(f.window->History().count(), steps + 2);
        QCOMPARE(test::ChannelWindow(*f.window)->ChannelInUse(1), true);

        // Exported as text: a heading, then one line per item.
        frmCompare again(f.state, before, QStringLiteral("before.dat"));
        const QString text = dir.filePath(QStringLiteral("compare.txt"));
        QVERIFY(again.ExportText(text));
        const QStringList lines = QString::fromUtf8(test::Contents(text)).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), int(again.Differences().size()) + 1);
        QVERIFY(lines[0].startsWith(QStringLiteral("This configuration (")));
        QVERIFY(lines.contains(QStringLiteral("Optional Features: Squelch Level-A 5 → 4")));

        f.window->Action(QStringLiteral("miUndo"))->trigger();
        f.window->Action(QStringLiteral("miUndo"))->trigger();
        QCOMPARE(f.window->History().index(), steps);
        QVERIFY(f.state.image() == before);
        f.window->Action(QStringLiteral("miRedo"))->trigger();
        f.window->Action(QStringLiteral("miRedo"))->trigger();
        QVERIFY(f.state.image() == other);
    }

    // Fifty backups: listed newest first with kind, port and change; Restore is one undo step; Delete
    // asks and the list follows.
    void historyOfFiftyBackups() {
        const QDateTime t0(QDate(2024, 5, 17), QTime(14, 3, 9, 512));
        const BackupKind kinds[] = {BackupKind::Read, BackupKind::Write, BackupKind::Model,
                                    BackupKind::Import};
        for (int i = 0; i < kBackupsKept; ++i) {
            MemoryImage image = test::DefaultImage();
            Options o = Options::Load(image);
            o.squelchA = uint8_t(i % 10);
            o.Store(image);
            QVERIFY(WriteBackup(image, kinds[i % 4], BackupFolder(), t0.addSecs(60 * i), kBackupsKept,
                                i % 4 < 2 ? QStringLiteral("/dev/ttyUSB0") : QString())
                        .ok);
        }
        test::ShellFixture f(Ini());
        const MemoryImage before = f.state.image();
        const int steps = f.window->History().count();
        {
            frmHistory history(f.state, f.window.get());
            QTreeWidget *list = history.tvwBackups;
            QCOMPARE(list->topLevelItemCount(), kBackupsKept);
            const QTreeWidgetItem *newest = list->topLevelItem(0);
            QCOMPARE(newest->text(0), t0.addSecs(60 * 49).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
            QCOMPARE(newest->text(1), QStringLiteral("before a write")); // 49 % 4 == 1
            QCOMPARE(newest->text(2), QStringLiteral("/dev/ttyUSB0"));
            QCOMPARE(newest->text(3), QStringLiteral("Optional Features"));
            QCOMPARE(list->topLevelItem(kBackupsKept - 1)->text(3), QStringLiteral("the oldest backup kept"));
            QCOMPARE(list->topLevelItem(2)->text(1), QStringLiteral("before an import"));

            // Delete the newest: asked, then gone.
            list->setCurrentItem(list->topLevelItem(0));
            history.cmdDelete->click();
            QVERIFY(f.answers.asked.last().text.startsWith(QStringLiteral("Delete the backup")));
            QCOMPARE(list->topLevelItemCount(), kBackupsKept - 1);
            QCOMPARE(int(ListBackups(BackupFolder()).size()), kBackupsKept - 1);

            // Restore the third newest (squelch 6).
            list->setCurrentItem(list->topLevelItem(2));
            history.cmdRestore->click();
            QCOMPARE(history.result(), int(QDialog::Accepted));
        }
        QCOMPARE(int(Options::Load(f.state.image()).squelchA), 6);
        QCOMPARE(f.window->History().count(), steps + 1);
        f.window->Action(QStringLiteral("miUndo"))->trigger();
        QVERIFY(f.state.image() == before);
    }

    // The history in Chinese, reached from the File menu.
    void historyInChinese() {
        QVERIFY(WriteBackup(test::DefaultImage(), BackupKind::Import).ok);
        test::ShellFixture f(Ini(), QStringLiteral("1"));
        QStringList row;
        test::WithModal([&] { f.window->Dispatch(QStringLiteral("miHistory")); },
                        [&](QWidget *w) {
                            const QTreeWidgetItem *first =
                                w->findChild<QTreeWidget *>(QStringLiteral("tvwBackups"))->topLevelItem(0);
                            row = QStringList{first->text(1), first->text(3)};
                        });
        QCOMPARE(row, (QStringList{QStringLiteral("导入之前"), QStringLiteral("保留的最早备份")}));
    }
};

QTEST_MAIN(TestCompareWindow)
#include "test_compare_window.moc"
