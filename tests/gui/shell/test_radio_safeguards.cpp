#include "core/codeplug/channel_codec.h"
#include "core/datafile/backups.h"
#include "core/datafile/data_file.h"
#include "gui/shell/shell_fixture.h"
#include "support/default_image.h"
#include "support/test_radio.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

using namespace velor;

// Backups around transfers, the checks before a write, and what a write that did not finish says.
class TestRadioSafeguards : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    int counter = 0;
    QString Ini() { return dir.filePath(QStringLiteral("s%1.ini").arg(++counter)); }

    static QStringList Kinds() {
        QStringList kinds;
        for (const QString &path : ListBackups(BackupFolder()))
            kinds << QFileInfo(path).completeBaseName().section(QLatin1Char('_'), -1);
        return kinds;
    }
    static std::array<uint8_t, 4096> RadioMemory() {
        std::array<uint8_t, 4096> memory = test::DefaultImage().bytes;
        const uint8_t channel[16] = {0x14, 0x52, 0x50, 0x00, 0x14, 0x52, 0x50, 0x00,
                                     0x08, 0x85, 0x08, 0x85, 0x18, 0x00, 0xFF, 0xFF};
        std::copy(channel, channel + 16, memory.begin());
        memory[0x0C20] = 0x01;
        memory[0x0EA0] = 0x99; // the radio's own tone table: the backup keeps it
        return memory;
    }

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); } // a data folder of the tests
    void init() { QDir(BackupFolder()).removeRecursively(); }
    void cleanupTestCase() { QDir(BackupFolder()).removeRecursively(); }

    void backupsAroundReadAndWrite() {
        test::TestRadio radio;
        radio.SetMemory(RadioMemory());
        test::ShellFixture f(Ini());
        f.state.PortOverride = QString::fromStdString(radio.Device());
        // A file is open; the read replaces its image, so Save no longer writes that file.
        const QString file = dir.filePath(QStringLiteral("open.dat"));
        QVERIFY(SaveDataFile(file, test::DefaultImage()).ok);
        QVERIFY(f.window->OpenPath(file));

        f.window->Dispatch(QStringLiteral("miRead"));
        QCOMPARE(f.answers.asked.last().text, QStringLiteral("Reading completed!"));
        QCOMPARE(Kinds(), QStringList{QStringLiteral("read")});
        const LoadResult read = LoadDataFile(ListBackups(BackupFolder()).first());
        QCOMPARE(read.outcome, LoadOutcome::Ok);
        QCOMPARE(read.image.bytes, RadioMemory());
        QVERIFY(f.window->CurrentFile().isEmpty());
        QVERIFY(f.window->windowTitle().startsWith(QStringLiteral("VELOR-T3 - Untitled[*]")));
        QVERIFY(!f.window->isWindowModified());

        // Before a write: the image about to be written.
        f.TypeChannel(2, QStringLiteral("145.75000"));
        f.window->Dispatch(QStringLiteral("miWrite"));
        QCOMPARE(f.answers.asked.last().text, QStringLiteral("Writing completed!"));
        QCOMPARE(Kinds(), (QStringList{QStringLiteral("read"), QStringLiteral("write")}));
        const MemoryImage written = LoadDataFile(ListBackups(BackupFolder()).last()).image;
        QVERIFY(GetChannelUsed(written, 2));
        QVERIFY(written == f.state.image());

        // A read that fails keeps no backup; the folder keeps the newest 50.
        for (int i = 0; i < kBackupsKept; ++i)
            QVERIFY(WriteBackup(test::DefaultImage(), BackupKind::Read, BackupFolder(),
                                QDateTime(QDate(2001, 1, 1), QTime(0, 0)).addSecs(i))
                        .ok);
        test::RadioFaults silent;
        silent.dropHandshakes = 100;
        radio.SetFaults(silent);
        f.answers.replies = {button::Ok, button::Cancel};
        f.window->Dispatch(QStringLiteral("miRead"));
        QCOMPARE(ListBackups(BackupFolder()).size(), kBackupsKept);
        radio.SetFaults({});
        f.window->Dispatch(QStringLiteral("miRead"));
        const QStringList kept = ListBackups(BackupFolder());
        QCOMPARE(kept.size(), kBackupsKept);
        QVERIFY(!kept.first().contains(QStringLiteral("2001-01-01_00-00-00-")));
        QVERIFY(kept.last().endsWith(QStringLiteral("_read.dat")));
        QVERIFY(!kept.last().contains(QStringLiteral("2001-")));
    }

    // A change of bands resets the configuration: the question says so, in both languages, and the
    // configuration as it was is kept as a backup first. Cancel keeps everything and takes no backup.
    void bandChangeKeepsABackup_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("question");
        QTest::newRow("English") << "0"
                                 << "The Data will be changed!\nAll channels and settings return to their "
                                    "defaults; a backup of the present configuration is kept (File > Open "
                                    "Backup Folder).";
        QTest::newRow("Chinese") << "1"
                                 << "信道数据将被更新!\n所有信道和设置将恢复为默认值；当前配置的备份将被保留"
                                    "（文件 > 打开备份文件夹）。";
    }
    void bandChangeKeepsABackup() {
        QFETCH(QString, language);
        QFETCH(QString, question);
        test::ShellFixture f(Ini(), language);
        f.TypeChannel(2, QStringLiteral("145.75000"));
        f.state.image()[0x0C50] = 'K';
        f.window->SaveAll(); // as the editors write the configuration back
        const MemoryImage before = f.state.image();
        f.answers.replies = {button::Cancel};
        f.ChooseBands(2, 2);
        QCOMPARE(f.answers.Texts(), QStringList{question});
        QVERIFY(f.state.image() == before);
        QVERIFY(Kinds().isEmpty());

        f.ChooseBands(2, 2);
        QCOMPARE(Kinds(), QStringList{QStringLiteral("model")});
        const LoadResult kept = LoadDataFile(ListBackups(BackupFolder()).first());
        QCOMPARE(kept.outcome, LoadOutcome::Ok);
        QVERIFY(kept.image == before);
        QVERIFY(!GetChannelUsed(f.state.image(), 2));
        QCOMPARE(int(f.state.bands().lower[0]), 430);
    }

    void openBackupFolder() {
        test::ShellFixture f(Ini());
        QList<QUrl> opened;
        f.window->OpenUrl = [&](const QUrl &url) {
            opened << url;
            return true;
        };
        f.window->Dispatch(QStringLiteral("miBackups"));
        QCOMPARE(opened, QList<QUrl>{QUrl::fromLocalFile(BackupFolder())});
        QVERIFY(QFileInfo(BackupFolder()).isDir());
        QVERIFY(f.answers.asked.isEmpty());
        // Without a file manager the folder is named instead.
        f.window->OpenUrl = [](const QUrl &) { return false; };
        f.window->Dispatch(QStringLiteral("miBackups"));
        QVERIFY(f.answers.asked.last().text.contains(QDir::toNativeSeparators(BackupFolder())));
    }

    // Problems are listed before the write; Cancel writes nothing, Write anyway goes on.
    void checksBeforeWriting() {
        test::TestRadio radio;
        test::ShellFixture f(Ini());
        f.state.PortOverride = QString::fromStdString(radio.Device());
        f.TypeChannel(3, QStringLiteral("145.50000"));
        f.TypeChannel(17, QStringLiteral("145.50000"));
        f.answers.replies = {button::Cancel};
        f.window->Dispatch(QStringLiteral("miWrite"));
        QCOMPARE(f.answers.asked.size(), 1);
        const MessageRequest &checks = f.answers.asked.first();
        QVERIFY(checks.text.contains(QStringLiteral("CH 3 and CH 17 have the same frequencies and tones")));
        QCOMPARE(checks.buttons, button::Ok | button::Cancel);
        QCOMPARE(checks.defaultButton, button::Cancel);
        QCOMPARE(radio.Frames().size(), size_t(0));
        QVERIFY(ListBackups(BackupFolder()).isEmpty());

        f.answers.asked.clear();
        f.answers.replies = {button::Ok, button::Ok};
        f.window->Dispatch(QStringLiteral("miWrite"));
        QCOMPARE(f.answers.asked.size(), 3);
        QCOMPARE(f.answers.asked[1].text, QStringLiteral("Write data to radio.\nDo you wish to continue?"));
        QCOMPARE(f.answers.asked[2].text, QStringLiteral("Writing completed!"));

        // Without problems nothing extra is asked.
        f.TypeChannel(17, QStringLiteral("145.60000"));
        f.answers.asked.clear();
        f.window->Dispatch(QStringLiteral("miWrite"));
        QCOMPARE(f.answers.asked.first().text,
                 QStringLiteral("Write data to radio.\nDo you wish to continue?"));
    }

    // A write that stopped after blocks went out says plainly what that means; one that never began
    // does not.
    void unfinishedWrite_data() {
        QTest::addColumn<int>("dropBlock");
        QTest::addColumn<int>("dropHandshakes");
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("warned");
        QTest::newRow("radio stops answering mid-way") << 0x0800 << 0 << "ZT-K47" << true;
        QTest::newRow("radio never answers") << -1 << 100 << "ZT-K47" << false;
        QTest::newRow("another model") << -1 << 0 << "ZT-X99" << false;
    }
    void unfinishedWrite() {
        QFETCH(int, dropBlock);
        QFETCH(int, dropHandshakes);
        QFETCH(QString, model);
        QFETCH(bool, warned);
        test::RadioFaults faults;
        faults.dropBlockAddress = dropBlock;
        faults.dropBlockTimes = 100;
        faults.dropHandshakes = dropHandshakes;
        faults.model = model.toStdString();
        test::TestRadio radio(faults);
        test::ShellFixture f(Ini());
        f.state.PortOverride = QString::fromStdString(radio.Device());
        f.answers.replies = {button::Ok, button::Cancel, button::Cancel};
        f.window->Dispatch(QStringLiteral("miWrite"));
        const bool said =
            f.answers.Texts()
                .join(QLatin1Char('\n'))
                .contains(QStringLiteral(
                    "The radio may now hold a partial configuration. Write again, or write the last "
                    "backup (File > Open Backup Folder), to restore it."));
        QCOMPARE(said, warned);
        if (warned)
            QCOMPARE(f.answers.asked.last().icon, AskIcon::Warning);
    }
};

QTEST_MAIN(TestRadioSafeguards)
#include "test_radio_safeguards.moc"
