#include "core/datafile/backups.h"
#include "core/datafile/data_file.h"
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
            const BackupResult made = WriteBackup(test::DefaultImage(), BackupKind::Read, folder,
                                                  future.addSecs(i), /*keep*/ 10);
            QVERIFY(made.ok);
            QFile f(made.path);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(longAgo.addSecs(i), QFileDevice::FileModificationTime));
        }
        MemoryImage image = test::DefaultImage();
        image[0x0C50] = 'N';
        const BackupResult now = WriteBackup(image, BackupKind::Write, folder, QDateTime::currentDateTime(), 3);
        QVERIFY(now.ok);
        QVERIFY(QFileInfo::exists(now.path));
        const QStringList kept = ListBackups(folder);
        QCOMPARE(kept.size(), 3);
        QCOMPARE(kept.last(), QFileInfo(now.path).absoluteFilePath()); // the newest by its file time
        QCOMPARE(QFileInfo(kept[0]).fileName(), QStringLiteral("2099-01-01_00-00-02-000_read.dat"));
        QCOMPARE(QFileInfo(kept[1]).fileName(), QStringLiteral("2099-01-01_00-00-03-000_read.dat"));
        // Even a keep of none spares the backup just made.
        const BackupResult only = WriteBackup(image, BackupKind::Read, folder, QDateTime::currentDateTime(), 0);
        QCOMPARE(ListBackups(folder), QStringList{QFileInfo(only.path).absoluteFilePath()});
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
