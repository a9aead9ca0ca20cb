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

#include <algorithm>
#include <cerrno>
#include <dirent.h>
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

    // Standard output that is lost (a full device, a stdout the caller closed) fails the command with
    // the reason, whatever it printed: the caller must not take a lost dump or info for a good one.
    void lostStandardOutput_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<QString>("message");
        const QString printed = QStringLiteral("cannot write to standard output: ");
        const QList<QPair<const char *, QStringList>> commands{
            {"dump", {QStringLiteral("dump"), dat}},
            {"info", {QStringLiteral("info"), dat}},
            {"help", {QStringLiteral("info"), QStringLiteral("--help")}},
            {"decode -o -", {QStringLiteral("decode"), dat, QStringLiteral("-o"), QStringLiteral("-")}},
        };
        for (const auto &[name, args] : commands) {
            const QString lead = args.contains(QStringLiteral("-")) ? QStringLiteral("-: ") : printed;
            if (QFileInfo::exists(QStringLiteral("/dev/full")))
                QTest::addRow("%s, /dev/full", name)
                    << args << false << lead + QStringLiteral("No space left on device");
            QTest::addRow("%s, closed", name) << args << true << lead + QStringLiteral("Bad file descriptor");
        }
    }
    void lostStandardOutput() {
        QFETCH(QStringList, args);
        QFETCH(bool, closed);
        QFETCH(QString, message);
        QProcess cli;
        if (closed)
            cli.setChildProcessModifier([] { ::close(STDOUT_FILENO); });
        else
            cli.setStandardOutputFile(QStringLiteral("/dev/full"));
        cli.start(qEnvironmentVariable("VELOR_CLI"), args);
        QVERIFY(cli.waitForFinished(30000));
        QCOMPARE(cli.exitStatus(), QProcess::NormalExit);
        const QString err = QString::fromUtf8(cli.readAllStandardError());
        QCOMPARE(cli.exitCode(), 1);
        QVERIFY2(err.contains(message), qPrintable(err));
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

    // File names that are not UTF-8 (made on a Latin-1 or GBK system) are used as given, both ways:
    // every command reads and writes exactly the file named, no other name appears, and a message shows
    // the name as it was given.
    void fileNamesKeepTheirBytes_data() {
        QTest::addColumn<QByteArray>("name");
        QTest::newRow("Latin-1") << QByteArray("caf\xe9");
        QTest::newRow("GBK") << QByteArray("\xb5\xe7\xcc\xa8");
    }
    void fileNamesKeepTheirBytes() {
        QFETCH(QByteArray, name);
        const QByteArray folder =
            QFile::encodeName(Path(QStringLiteral("names-%1").arg(QTest::currentDataTag())));
        QCOMPARE(::mkdir(folder.constData(), 0700), 0);
        // The names go through a shell script: QProcess would pass its arguments as UTF-8.
        const QByteArray n = "'" + name;
        const QByteArray script = "cd '" + folder +
                                  "' || exit 10\n"
                                  "cli() { \"$VELOR_CLI\" \"$@\"; }\n"
                                  "cli new -o " +
                                  n +
                                  ".dat' || exit 11\n"
                                  "cli info " +
                                  n +
                                  ".dat' > info.txt || exit 12\n"
                                  "cli export " +
                                  n + ".dat' -o " + n +
                                  ".yaml' || exit 13\n"
                                  "cli import " +
                                  n + ".yaml' -o " + n +
                                  "-yaml.dat' || exit 14\n"
                                  "cli export " +
                                  n + ".dat' -o " + n +
                                  ".csv' || exit 15\n"
                                  "cli import " +
                                  n + ".csv' -o " + n +
                                  "-csv.dat' || exit 16\n"
                                  "cli decode " +
                                  n + ".dat' -o " + n +
                                  ".bin' || exit 17\n"
                                  "cli encode " +
                                  n + ".bin' -o " + n +
                                  "-bin.dat' || exit 18\n"
                                  "cli info " +
                                  n + "-missing.dat' 2> missing.txt; test $? = 1 || exit 19\n";
        const QString scriptPath = Path(QStringLiteral("names-%1.sh").arg(QTest::currentDataTag()));
        QVERIFY(Put(scriptPath, script));
        QProcess sh;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), Path(QStringLiteral("config")));
        sh.setProcessEnvironment(env);
        sh.start(QStringLiteral("/bin/sh"), {scriptPath});
        QVERIFY(sh.waitForFinished(60000));
        QVERIFY2(sh.exitCode() == 0, qPrintable(QStringLiteral("step %1: ").arg(sh.exitCode()) +
                                                QString::fromUtf8(sh.readAllStandardError())));

        QList<QByteArray> expected{"info.txt", "missing.txt"};
        for (const char *end : {".dat", ".yaml", "-yaml.dat", ".csv", "-csv.dat", ".bin", "-bin.dat"})
            expected << name + end;
        QList<QByteArray> entries;
        if (DIR *d = ::opendir(folder.constData())) {
            while (const dirent *entry = ::readdir(d))
                if (entry->d_name[0] != '.')
                    entries << QByteArray(entry->d_name);
            ::closedir(d);
        }
        std::sort(expected.begin(), expected.end());
        std::sort(entries.begin(), entries.end());
        QCOMPARE(entries, expected);
        const QString base = DecodeFileName(folder + '/' + name);
        for (const char *end : {".dat", "-yaml.dat", "-bin.dat"}) {
            const LoadResult loaded = LoadDataFile(base + QLatin1String(end));
            QCOMPARE(loaded.outcome, LoadOutcome::Ok);
            QVERIFY(loaded.image == test::DefaultImage());
        }
        QVERIFY(Read(QFile::decodeName(folder + "/info.txt")).startsWith("Model: ZT-K47\n"));
        QCOMPARE(Read(QFile::decodeName(folder + "/missing.txt")),
                 name + "-missing.dat: No such file or directory\n");
    }

    // A data file that is not a regular file (a named pipe nobody writes to) is refused at once, as in
    // the program; standard input ("-") and what the shell connected (/dev/stdin, a pipe) are read as
    // they come.
    void dataFileInputs() {
        const QString fifo = Path(QStringLiteral("input-pipe.dat"));
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        const test::CliRun refused = Cli({QStringLiteral("info"), fifo});
        QCOMPARE(refused.exit, 1);
        QVERIFY2(refused.err.startsWith(fifo + QStringLiteral(": Not a regular file")),
                 qPrintable(refused.err));

        const auto run = [&](const QStringList &args, bool pipe) {
            QProcess cli;
            if (!pipe)
                cli.setStandardInputFile(dat);
            cli.start(qEnvironmentVariable("VELOR_CLI"), args);
            if (pipe) {
                cli.write(Read(dat));
                cli.closeWriteChannel();
            }
            cli.waitForFinished(30000);
            return QPair<int, QByteArray>(cli.exitCode(), cli.readAllStandardOutput());
        };
        const QString o = QStringLiteral("-o");
        for (const bool pipe : {false, true}) {
            for (const QString &name : {QStringLiteral("-"), QStringLiteral("/dev/stdin")}) {
                const auto info = run({QStringLiteral("info"), name}, pipe);
                QCOMPARE(info.first, 0);
                QVERIFY(info.second.startsWith("Model: ZT-K47\n"));
                const auto decoded = run({QStringLiteral("decode"), name, o, QStringLiteral("-")}, pipe);
                QCOMPARE(decoded.first, 0);
                QCOMPARE(decoded.second, RawImage());
            }
        }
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
