// Where the command-line tool writes its output: regular files are replaced whole (atomically), what
// is not a regular file (a named pipe, a device, standard output) is written as it is and never
// replaced by a file of its own, and "-o -" is standard output.
#include "core/datafile/data_file.h"
#include "core/formats/csv_channels.h"
#include "core/formats/yaml_config.h"
#include "support/cli_run.h"
#include "support/default_image.h"
#include "support/failing_disk.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace velor;

class TestCliOutput : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    QString dat; // a data file holding the default image

    QString Path(const QString &name) const { return dir.filePath(name); }
    test::CliRun Cli(const QStringList &args, const QString &stdoutFile = QString()) const {
        return test::RunCli(args,
                            {dir.filePath(QStringLiteral("config")), stdoutFile, dir.path(), 30000, {}});
    }
    static QByteArray Read(const QString &path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static bool Put(const QString &path, const QByteArray &bytes) {
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
    }
    static QByteArray RawImage() { return test::DefaultImage().ToByteArray(); }

private slots:
    void initTestCase() {
        QVERIFY(!qEnvironmentVariable("VELOR_CLI").isEmpty());
        dat = Path(QStringLiteral("in.dat"));
        QVERIFY(SaveDataFile(dat, test::DefaultImage()).ok);
    }

    // Binary and text outputs reach standard output through "-" and the names of descriptor 1.
    void standardOutput_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("expected");
        const QString o = QStringLiteral("-o");
        const QString raw = Path(QStringLiteral("in.bin"));
        QVERIFY(Put(raw, RawImage()));
        const QByteArray encoded = EncodeDataFile(test::DefaultImage());
        QTest::newRow("decode -o -") << QStringList{QStringLiteral("decode"), dat, o, QStringLiteral("-")}
                                     << RawImage();
        QTest::newRow("decode -o /dev/stdout")
            << QStringList{QStringLiteral("decode"), dat, o, QStringLiteral("/dev/stdout")} << RawImage();
        QTest::newRow("decode -o /dev/fd/1")
            << QStringList{QStringLiteral("decode"), dat, o, QStringLiteral("/dev/fd/1")} << RawImage();
        QTest::newRow("decode -o /proc/self/fd/1")
            << QStringList{QStringLiteral("decode"), dat, o, QStringLiteral("/proc/self/fd/1")} << RawImage();
        QTest::newRow("encode -o -") << QStringList{QStringLiteral("encode"), raw, o, QStringLiteral("-")}
                                     << encoded;
        QTest::newRow("new --output -")
            << QStringList{QStringLiteral("new"), QStringLiteral("--output"), QStringLiteral("-")} << encoded;
    }
    void standardOutput() {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, expected);
        const test::CliRun run = Cli(args);
        QCOMPARE(run.exit, 0);
        QCOMPARE(run.out, expected);
        QVERIFY2(run.err.isEmpty(), qPrintable(run.err));
        QVERIFY(!QFile::exists(Path(QStringLiteral("-")))); // not a file named "-" in the working folder
    }

    // Standard output sent to a file by the caller (as a shell's ">>" does): the output is appended to
    // that file through the descriptor, the file is not replaced or cut.
    void standardOutputRedirectedToAFile() {
        const QString file = Path(QStringLiteral("redirected.bin"));
        QVERIFY(Put(file, QByteArray("before:")));
        struct stat before {};
        QCOMPARE(::stat(QFile::encodeName(file).constData(), &before), 0);
        const test::CliRun run =
            Cli({QStringLiteral("decode"), dat, QStringLiteral("-o"), QStringLiteral("/dev/stdout")}, file);
        QCOMPARE(run.exit, 0);
        QCOMPARE(Read(file), QByteArray("before:") + RawImage());
        struct stat after {};
        QCOMPARE(::stat(QFile::encodeName(file).constData(), &after), 0);
        QCOMPARE(after.st_ino, before.st_ino);
    }

    // A named pipe is opened and written, and stays a pipe.
    void namedPipe() {
        const QString fifo = Path(QStringLiteral("pipe"));
        const QByteArray fifoName = QFile::encodeName(fifo);
        QCOMPARE(::mkfifo(fifoName.constData(), 0600), 0);
        // Open our reading end first (without blocking) so that the tool's open for writing succeeds.
        const int fd = ::open(fifoName.constData(), O_RDONLY | O_NONBLOCK);
        QVERIFY(fd >= 0);
        QProcess cli;
        cli.start(qEnvironmentVariable("VELOR_CLI"),
                  {QStringLiteral("decode"), dat, QStringLiteral("-o"), fifo});
        QByteArray received;
        QDeadlineTimer deadline(30000);
        bool finished = false;
        while (!deadline.hasExpired()) {
            pollfd p{fd, POLLIN, 0};
            ::poll(&p, 1, 100);
            char buffer[4096];
            ssize_t n;
            while ((n = ::read(fd, buffer, sizeof buffer)) > 0)
                received.append(buffer, n);
            if (finished)
                break; // one more read after the tool ended drained the pipe
            finished = cli.state() == QProcess::NotRunning || cli.waitForFinished(10);
        }
        ::close(fd);
        QVERIFY(finished);
        QCOMPARE(cli.exitStatus(), QProcess::NormalExit);
        QCOMPARE(cli.exitCode(), 0);
        QCOMPARE(received, RawImage());
        struct stat info {};
        QCOMPARE(::stat(fifoName.constData(), &info), 0);
        QVERIFY(S_ISFIFO(info.st_mode));
    }

    // Devices are written as they are: /dev/null swallows the output and stays a character device
    // (run as root, a rename would have replaced it with a regular file); /dev/full reports its error.
    void devices_data() {
        QTest::addColumn<QString>("device");
        QTest::addColumn<int>("exit");
        QTest::addColumn<QString>("message");
        QTest::newRow("/dev/null") << QStringLiteral("/dev/null") << 0 << QString();
        if (QFileInfo::exists(QStringLiteral("/dev/full")))
            QTest::newRow("/dev/full")
                << QStringLiteral("/dev/full") << 1 << QStringLiteral("/dev/full: No space left on device");
    }
    void devices() {
        QFETCH(QString, device);
        QFETCH(int, exit);
        QFETCH(QString, message);
        const QByteArray name = QFile::encodeName(device);
        struct stat before {};
        QCOMPARE(::stat(name.constData(), &before), 0);
        QVERIFY(S_ISCHR(before.st_mode));
        for (const QString &command : {QStringLiteral("decode"), QStringLiteral("new")}) {
            const QStringList args = command == QLatin1String("new")
                                         ? QStringList{command, QStringLiteral("-o"), device}
                                         : QStringList{command, dat, QStringLiteral("-o"), device};
            const test::CliRun run = Cli(args);
            QCOMPARE(run.exit, exit);
            QVERIFY2(run.err.contains(message), qPrintable(run.err));
            struct stat after {};
            QCOMPARE(::stat(name.constData(), &after), 0);
            QVERIFY(S_ISCHR(after.st_mode));
            QCOMPARE(after.st_rdev, before.st_rdev);
            QCOMPARE(after.st_ino, before.st_ino);
        }
    }

    // A regular file is still replaced whole: a new inode with the new content, and a link to a file
    // stays a link while its target gets the content.
    void regularFilesAreReplaced() {
        const QString file = Path(QStringLiteral("out.bin"));
        QVERIFY(Put(file, QByteArray(10000, 'x')));
        struct stat before {};
        QCOMPARE(::stat(QFile::encodeName(file).constData(), &before), 0);
        QCOMPARE(Cli({QStringLiteral("decode"), dat, QStringLiteral("-o"), file}).exit, 0);
        QCOMPARE(Read(file), RawImage());
        struct stat after {};
        QCOMPARE(::stat(QFile::encodeName(file).constData(), &after), 0);
        QVERIFY(after.st_ino != before.st_ino);

        const QString target = Path(QStringLiteral("target.bin"));
        const QString link = Path(QStringLiteral("link.bin"));
        QVERIFY(Put(target, QByteArray("old")));
        QVERIFY(QFile::link(target, link));
        QCOMPARE(Cli({QStringLiteral("decode"), dat, QStringLiteral("-o"), link}).exit, 0);
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(Read(target), RawImage());
    }

    // Outputs onto a read-only folder or a full disk: the command fails with the file's name and the
    // system's reason, and the old file keeps its bytes.
    void failingDiskKeepsTheOldFile() {
        const QByteArray old("old content");
        const auto check = [&](const QString &target, const QString &reason) {
            const QString o = QStringLiteral("-o");
            const QList<QStringList> commands = {
                {QStringLiteral("new"), o, target},
                {QStringLiteral("decode"), dat, o, target},
            };
            for (const QStringList &args : commands) {
                const QString out = args.last();
                const test::CliRun run = Cli(args);
                QVERIFY2(run.exit == 1, qPrintable(args.join(u' ') + u'\n' + run.err));
                QVERIFY2(run.err.contains(out) && run.err.contains(reason, Qt::CaseInsensitive),
                         qPrintable(run.err));
                QCOMPARE(Read(out), old);
            }
        };
        test::OnFailingDisks(Path(QStringLiteral("disks")), old, check);
    }
};

QTEST_GUILESS_MAIN(TestCliOutput)
#include "test_cli_output.moc"
