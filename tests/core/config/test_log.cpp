#include "core/config/log.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace velor;

class TestLog : public QObject {
    Q_OBJECT

    static QByteArray Read(const QString &path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private slots:
    void cleanup() { UninstallLog(); }

    // The log keeps a bounded number of files of bounded size, newest first, and the newest message
    // is in the first of them.
    void rotatesWithinItsBounds() {
        QTemporaryDir dir;
        LogOptions options;
        options.folder = dir.filePath(QStringLiteral("logs"));
        options.maxBytes = 2000;
        options.files = 3;
        InstallLog(options);
        for (int i = 0; i < 400; ++i)
            qCInfo(lcClone) << "message" << i;
        UninstallLog();
        const QStringList files = LogFiles(options.folder);
        QCOMPARE(files.size(), 3);
        QVERIFY(files.front().endsWith(QLatin1String(kLogFileName)));
        for (const QString &f : files)
            QVERIFY2(QFileInfo(f).size() <= options.maxBytes + 200, qPrintable(f));
        QVERIFY(Read(files.front()).contains("velor.clone: message 399"));
        QVERIFY(!Read(files.back()).contains("message 0\n")); // the oldest went
    }

    // Debug messages of the program's categories are written only when asked for.
    void debugOnlyWhenVerbose() {
        for (const bool verbose : {false, true}) {
            QTemporaryDir dir;
            LogOptions options;
            options.folder = dir.path();
            options.verbose = verbose;
            InstallLog(options);
            qCDebug(lcSerial) << "a debug line";
            qCInfo(lcFile) << "an information line";
            UninstallLog();
            QLoggingCategory::setFilterRules(QString());
            const QByteArray log = Read(QDir(dir.path()).filePath(QLatin1String(kLogFileName)));
            QVERIFY(log.contains("I velor.file: an information line"));
            QCOMPARE(log.contains("D velor.serial: a debug line"), verbose);
        }
    }

    // A folder that cannot be made leaves the log out without stopping anything.
    void unwritableFolderIsQuiet() {
        QTemporaryDir dir;
        QFile blocker(dir.filePath(QStringLiteral("file")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        LogOptions options;
        options.folder = dir.filePath(QStringLiteral("file/logs"));
        InstallLog(options);
        qCInfo(lcUi) << "nowhere to go";
        UninstallLog();
        QVERIFY(LogFiles(options.folder).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestLog)
#include "test_log.moc"
