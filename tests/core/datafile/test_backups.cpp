#include "core/datafile/backup_history.h"
#include "core/datafile/backups.h"
#include "core/datafile/data_file.h"
#include "core/i18n/tr.h"
#include "support/default_image.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace velor;

class TestBackups : public QObject {
    Q_OBJECT

    const QDateTime t0{QDate(2024, 5, 17), QTime(14, 3, 9, 512)};

    static QStringList Names(const QString &folder) {
        QStringList names;
        for (const QString &path : ListBackups(folder))
            names << QFileInfo(path).fileName();
        return names;
    }

private slots:
    void initTestCase() {
        // The data folder of a test run, never the user's own.
        QStandardPaths::setTestModeEnabled(true);
        QDir(BackupFolder()).removeRecursively();
    }
    void cleanupTestCase() { QDir(BackupFolder()).removeRecursively(); }

    void theDefaultFolderIsTheDataFolder() {
        QCOMPARE(BackupFolder(), QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
                                     QStringLiteral("/backups"));
        MemoryImage image = test::DefaultImage();
        image[0x0C50] = 'B';
        const BackupResult result = WriteBackup(image, BackupKind::Read);
        QVERIFY2(result.ok, qPrintable(result.systemError));
        QCOMPARE(QFileInfo(result.path).absolutePath(), QFileInfo(BackupFolder()).absoluteFilePath());
        const LoadResult loaded = LoadDataFile(result.path);
        QCOMPARE(loaded.outcome, LoadOutcome::Ok);
        QVERIFY(loaded.image == image);
    }

    void namesSortAsTaken() {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("new/backups")); // created on the way
        const MemoryImage image = test::DefaultImage();
        QVERIFY(WriteBackup(image, BackupKind::Read, folder, t0).ok);
        QVERIFY(WriteBackup(image, BackupKind::Write, folder, t0.addSecs(61)).ok);
        QVERIFY(WriteBackup(image, BackupKind::Write, folder, t0.addSecs(61)).ok); // same millisecond
        QVERIFY(WriteBackup(image, BackupKind::Read, folder, t0.addDays(1)).ok);
        QCOMPARE(Names(folder), (QStringList{
                                    QStringLiteral("2024-05-17_14-03-09-512_read.dat"),
                                    QStringLiteral("2024-05-17_14-04-10-512_write.dat"),
                                    QStringLiteral("2024-05-17_14-04-10-513_write.dat"),
                                    QStringLiteral("2024-05-18_14-03-09-512_read.dat"),
                                }));
        QVERIFY(WriteBackup(image, BackupKind::Import, folder, t0.addDays(2)).ok);
        QCOMPARE(Names(folder).last(), QStringLiteral("2024-05-19_14-03-09-512_import.dat"));
        const auto parts = BackupNameParts(ListBackups(folder).last());
        QVERIFY(parts);
        QCOMPARE(parts->first, BackupKind::Import);
        QCOMPARE(parts->second, t0.addDays(2));
    }

    // Only the newest backups stay; the user's own files in the folder are never touched.
    void pruning() {
        QTemporaryDir dir;
        const QString folder = dir.path();
        const QStringList own{QStringLiteral("mine.dat"), QStringLiteral("2024-05-17_read.dat"),
                              QStringLiteral("notes.txt")};
        for (const QString &name : own) {
            QFile f(dir.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        for (int i = 0; i < kBackupsKept + 5; ++i) {
            MemoryImage image = test::DefaultImage();
            image[0x0C50] = static_cast<uint8_t>(i);
            QVERIFY(
                WriteBackup(image, i % 2 ? BackupKind::Write : BackupKind::Read, folder, t0.addSecs(i * 3600))
                    .ok);
        }
        const QStringList kept = ListBackups(folder);
        QCOMPARE(kept.size(), kBackupsKept);
        QCOMPARE(int(LoadDataFile(kept.first()).image[0x0C50]), 5); // the five oldest went
        QCOMPARE(int(LoadDataFile(kept.last()).image[0x0C50]), kBackupsKept + 4);
        for (const QString &name : own)
            QVERIFY(QFileInfo::exists(dir.filePath(name)));
        QCOMPARE(PruneBackups(folder, 3), kBackupsKept - 3);
        QCOMPARE(ListBackups(folder), kept.mid(kBackupsKept - 3));
    }

    // A clock that was once ahead named older backups after the present: the backup just taken stays,
    // and the ones written longest ago go, whatever their names say.
    void pruningByTheFilesAge() {
        QTemporaryDir dir;
        const QString folder = dir.path();
        const QDateTime future(QDate(2099, 1, 1), QTime(0, 0));
        const QDateTime longAgo = QDateTime::currentDateTime().addDays(-30);
        for (int i = 0; i < 4; ++i) {
            const BackupResult made =
                WriteBackup(test::DefaultImage(), BackupKind::Read, folder, future.addSecs(i), /*keep*/ 10);
            QVERIFY(made.ok);
            QFile f(made.path);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(longAgo.addSecs(i), QFileDevice::FileModificationTime));
        }
        MemoryImage image = test::DefaultImage();
        image[0x0C50] = 'N';
        const BackupResult now =
            WriteBackup(image, BackupKind::Write, folder, QDateTime::currentDateTime(), 3);
        QVERIFY(now.ok);
        QVERIFY(QFileInfo::exists(now.path));
        const QStringList kept = ListBackups(folder);
        QCOMPARE(kept.size(), 3);
        QCOMPARE(kept.last(), QFileInfo(now.path).absoluteFilePath()); // the newest by its file time
        QCOMPARE(QFileInfo(kept[0]).fileName(), QStringLiteral("2099-01-01_00-00-02-000_read.dat"));
        QCOMPARE(QFileInfo(kept[1]).fileName(), QStringLiteral("2099-01-01_00-00-03-000_read.dat"));
        // Even a keep of none spares the backup just made.
        const BackupResult only =
            WriteBackup(image, BackupKind::Read, folder, QDateTime::currentDateTime(), 0);
        QCOMPARE(ListBackups(folder), QStringList{QFileInfo(only.path).absoluteFilePath()});
    }

    // The history: newest first, each backup with its kind, port and what changed against the one before;
    // the index keeps the summaries, so the list is made without reading the files again, and follows
    // files deleted or added behind its back.
    void historyOfManyBackups() {
        QTemporaryDir dir;
        const QString folder = dir.path();
        const BackupKind kinds[] = {BackupKind::Read, BackupKind::Write, BackupKind::Model,
                                    BackupKind::Import};
        for (int i = 0; i < kBackupsKept + 10; ++i) {
            MemoryImage image = test::DefaultImage();
            image[0x0C50] = static_cast<uint8_t>('A' + i % 26); // the message changes every time
            if (i % 10 == 9)
                image[0x0C50] = static_cast<uint8_t>('A' + (i - 1) % 26); // ... except every tenth
            QVERIFY(WriteBackup(image, kinds[i % 4], folder, t0.addSecs(i * 60), kBackupsKept,
                                QStringLiteral("/dev/ttyUSB%1").arg(i % 3))
                        .ok);
        }
        QVERIFY(QFileInfo::exists(dir.filePath(QStringLiteral("index.json"))));
        std::vector<BackupEntry> history = BackupHistory(folder);
        QCOMPARE(int(history.size()), kBackupsKept);
        const int newest = kBackupsKept + 9;
        QCOMPARE(history.front().when, t0.addSecs(newest * 60));
        QCOMPARE(history.front().kind, kinds[newest % 4]);
        QCOMPARE(history.front().port, QStringLiteral("/dev/ttyUSB%1").arg(newest % 3));
        QCOMPARE(history.front().Summary(kEnglish), QStringLiteral("no change")); // a tenth one
        QCOMPARE(history[1].Summary(kEnglish), QStringLiteral("Radio Information"));
        QCOMPARE(history[1].Summary(kChinese), QStringLiteral("本机信息"));
        QCOMPARE(history.back().Summary(kEnglish), QStringLiteral("the oldest backup kept"));
        QCOMPARE(BackupKindText(BackupKind::Import, kEnglish), QStringLiteral("before an import"));
        QCOMPARE(BackupKindText(BackupKind::Model, kChinese), QStringLiteral("更改频段之前"));

        // From the index alone: the files' contents are not read again (a file made unreadable keeps its
        // summary).
        // (Files rewritten here keep their time: the history is ordered by it.)
        const auto rewrite = [](const QString &path, const QByteArray &bytes) {
            const QDateTime time = QFileInfo(path).lastModified();
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
            QVERIFY(f.flush());
            QVERIFY(f.setFileTime(time, QFileDevice::FileModificationTime));
        };
        rewrite(history[5].path, "garbage");
        QCOMPARE(BackupHistory(folder)[5].Summary(kEnglish), history[5].Summary(kEnglish));

        // Deleting one compares the next with the one before it.
        const QString other = dir.filePath(QStringLiteral("other.dat"));
        MemoryImage changed = LoadDataFile(history[3].path).image;
        changed[0x0C63] = 0x45; // squelch A
        QVERIFY(SaveDataFile(other, changed).ok);
        QFile file(other);
        QVERIFY(file.open(QIODevice::ReadOnly));
        rewrite(history[3].path, file.readAll());
        QVERIFY(DeleteBackup(history[2].path));
        history = BackupHistory(folder);
        QCOMPARE(int(history.size()), kBackupsKept - 1);
        QCOMPARE(history[1].Summary(kEnglish), QStringLiteral("Optional Features, Radio Information"));

        // An index lost or broken is made again from the files.
        QFile index(dir.filePath(QStringLiteral("index.json")));
        QVERIFY(index.open(QIODevice::WriteOnly));
        index.write("{ not json");
        index.close();
        const std::vector<BackupEntry> rebuilt = BackupHistory(folder);
        QCOMPARE(int(rebuilt.size()), kBackupsKept - 1);
        QCOMPARE(rebuilt[1].Summary(kEnglish), history[1].Summary(kEnglish));
        QVERIFY(rebuilt[1].port.isEmpty()); // the ports were only in the index
        QCOMPARE(rebuilt[4].Summary(kEnglish), QStringLiteral("the file cannot be read"));
    }

    void aFolderThatCannotBeMade() {
        QTemporaryDir dir;
        const QString blocker = dir.filePath(QStringLiteral("file"));
        QFile f(blocker);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        const BackupResult result =
            WriteBackup(test::DefaultImage(), BackupKind::Read, blocker + "/backups", t0);
        QVERIFY(!result.ok);
        QVERIFY(!result.systemError.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestBackups)
#include "test_backups.moc"
