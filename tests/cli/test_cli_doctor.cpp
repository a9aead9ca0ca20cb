// The command-line tool when the radio does not answer: the cable doctor on pseudo-terminals, the
// serial trace of a transfer and the --verbose log.

#include "core/config/support_bundle.h"
#include "core/radiolink/clone_transfer.h"
#include "support/cli_run.h"
#include "support/test_radio.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

using namespace velor;

namespace {
// What a trace shows as sent ('>') or received ('<'), joined.
QByteArray TracedBytes(const QString &trace, char direction) {
    QFile f(trace);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QByteArray bytes;
    static const QRegularExpression chunk(QStringLiteral("^ *\\d+\\.\\d{3} ([<>])((?: [0-9A-F]{2})+)  \\|"));
    while (!f.atEnd()) {
        const QRegularExpressionMatch m = chunk.match(QString::fromLatin1(f.readLine()));
        if (m.hasMatch() && m.captured(1).at(0) == QLatin1Char(direction))
            bytes += QByteArray::fromHex(m.captured(2).toLatin1());
    }
    return bytes;
}
} // namespace

class TestCliDoctor : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

    test::CliText Cli(const QStringList &args) {
        return test::RunCliText(
            args,
            {dir.filePath(QStringLiteral("config")), {}, {}, 30000, dir.filePath(QStringLiteral("data"))});
    }

private slots:
    // Each way a line can answer, with the verdict the doctor words and its exit status. After a
    // handshake the radio always gets the end command.
    void doctorOnTheLine_data() {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("exit");
        QTest::addColumn<QString>("says");
        QTest::addColumn<bool>("endCommand");
        QTest::newRow("radio answers") << "" << 0 << "The radio answered as ZT-K47" << true;
        QTest::newRow("radio answers through an echoing cable")
            << "echo" << 0 << "The radio answered as ZT-K47" << true;
        QTest::newRow("another model") << "model" << 1 << "A radio answered as ZT-X99, not as ZT-K47" << true;
        QTest::newRow("silent line") << "silent" << 1 << "Nothing came back" << true;
        QTest::newRow("echo only") << "loopback" << 1 << "Only the echo of the handshake came back" << true;
        QTest::newRow("port vanishes") << "vanish" << 1 << "The port went away during the check" << false;
    }
    void doctorOnTheLine() {
        QFETCH(QString, fault);
        QFETCH(int, exit);
        QFETCH(QString, says);
        QFETCH(bool, endCommand);
        test::RadioFaults faults;
        faults.echo = fault == QLatin1String("echo");
        faults.loopback = fault == QLatin1String("loopback");
        faults.vanishOnHandshake = fault == QLatin1String("vanish");
        if (fault == QLatin1String("model"))
            faults.model = "ZT-X99";
        if (fault == QLatin1String("silent"))
            faults.dropHandshakes = 1000;
        test::TestRadio radio(faults);
        const QString trace = dir.filePath(QStringLiteral("doctor-%1.txt").arg(fault));
        const test::CliText r =
            Cli({QStringLiteral("doctor"), QStringLiteral("--port"), QString::fromStdString(radio.Device()),
                 QStringLiteral("--trace"), trace});
        QVERIFY2(r.out.contains(says), qPrintable(r.out));
        QCOMPARE(r.exit, exit);
        QCOMPARE(r.out.contains(QLatin1String("The end command was sent")), endCommand);
        QCOMPARE(r.out.contains(QLatin1String("Echo test: the bytes sent came straight back")),
                 fault == QLatin1String("loopback"));
        // The radio heard the handshake once and, when it was still there, the end command after it.
        const std::vector<std::string> frames = radio.Frames();
        QCOMPARE(radio.Count('G'), 1);
        if (endCommand)
            QTRY_VERIFY(!radio.Frames().empty() && radio.Frames().back() == "E");
        // The trace holds what was sent.
        const QByteArray sent = TracedBytes(trace, '>');
        QVERIFY(sent.contains(CloneTransfer::HandshakeFrame()));
        QCOMPARE(sent.endsWith(CloneTransfer::HandshakeFrame() + 'E'), endCommand);
    }

    // A port that is not there, and one this user may not open: the doctor says why and what to do.
    void doctorOnAPortThatCannotBeOpened() {
        const test::CliText missing =
            Cli({QStringLiteral("doctor"), QStringLiteral("--port"), QStringLiteral("/dev/ttyUSB-none")});
        QCOMPARE(missing.exit, 1);
        QVERIFY2(missing.out.contains(QLatin1String("the device file is missing")), qPrintable(missing.out));
        QVERIFY(missing.out.contains(QLatin1String("there is no such device on this computer")));

        // As an unprivileged user, on a device that belongs to root alone.
        if (::geteuid() != 0)
            QSKIP("the permission case needs to run as another user");
        test::TestRadio radio;
        const QString device = QString::fromStdString(radio.Device());
        QVERIFY(QFile::setPermissions(device, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        QProcess p;
        p.setChildProcessModifier([] {
            if (::setgid(65534) != 0 || ::setuid(65534) != 0)
                ::_exit(99);
        });
        p.start(qEnvironmentVariable("VELOR_CLI"),
                {QStringLiteral("doctor"), QStringLiteral("--port"), device});
        QVERIFY(p.waitForFinished(30000));
        const QString out = QString::fromUtf8(p.readAllStandardOutput());
        QCOMPARE(p.exitCode(), 1);
        QVERIFY2(out.contains(QLatin1String("you have no permission to open it")), qPrintable(out));
        QVERIFY(out.contains(QLatin1String("sudo usermod -aG")));
        QCOMPARE(radio.Count('G'), 0);
    }

    // Without a port: the machine's ports and the one the program would use.
    void doctorWithoutAPort() {
        const test::CliText r = Cli({QStringLiteral("doctor")});
        QVERIFY(r.exit == 0 || r.exit == 1);
        QVERIFY2(r.out.contains(QLatin1String("The program would use: ")), qPrintable(r.out));
    }

    // The trace of a full read holds every frame sent and every reply received, and its outcome.
    void traceOfAFullRead() {
        test::TestRadio radio;
        const QString trace = dir.filePath(QStringLiteral("read-trace.txt"));
        const test::CliText r =
            Cli({QStringLiteral("read"), QStringLiteral("--port"), QString::fromStdString(radio.Device()),
                 QStringLiteral("-o"), dir.filePath(QStringLiteral("read.dat")), QStringLiteral("--trace"),
                 trace});
        QCOMPARE(r.exit, 0);
        QByteArray frames;
        for (const std::string &f : radio.Frames())
            frames += QByteArray::fromStdString(f);
        QCOMPARE(TracedBytes(trace, '>'), frames);
        const QByteArray received = TracedBytes(trace, '<');
        const auto memory = radio.Memory();
        for (int block = 0; block < 4096; block += 64) {
            QByteArray reply = CloneTransfer::ReadFrame(block / 16);
            reply[0] = 'W';
            reply += QByteArray(reinterpret_cast<const char *>(memory.data()) + block, 64);
            QVERIFY2(received.contains(reply), qPrintable(QString::number(block)));
        }
        QFile f(trace);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll().contains("-- outcome: the transfer is complete"));
        // A trace file that cannot be written stops the command before the port is opened.
        const test::CliText bad =
            Cli({QStringLiteral("read"), QStringLiteral("--port"), QString::fromStdString(radio.Device()),
                 QStringLiteral("-o"), dir.filePath(QStringLiteral("x.dat")), QStringLiteral("--trace"),
                 dir.filePath(QStringLiteral("no/such/folder/t.txt"))});
        QCOMPARE(bad.exit, 1);
    }

    // The support bundle: versions, ports, the log and the traces of the data folder; the configuration
    // only when given.
    void supportBundle() {
        const QString dat = dir.filePath(QStringLiteral("bundle.dat"));
        QCOMPARE(Cli({QStringLiteral("new"), QStringLiteral("-o"), dat}).exit, 0);
        // A trace and a log in the data folder, as the program leaves them.
        const QString logs = dir.filePath(QStringLiteral("data/Zentar/VELOR-T3/logs"));
        QVERIFY(QDir().mkpath(logs));
        QFile trace(logs + QStringLiteral("/trace-20250101-120000-000-read.txt"));
        QVERIFY(trace.open(QIODevice::WriteOnly));
        trace.write("# a trace\n");
        trace.close();
        for (const bool withConfiguration : {false, true}) {
            const QString zip = dir.filePath(QStringLiteral("bundle%1.zip").arg(withConfiguration));
            QStringList args{QStringLiteral("support-bundle"), QStringLiteral("-o"), zip};
            if (withConfiguration)
                args << QStringLiteral("--configuration") << dat;
            const test::CliText r = Cli(args);
            QCOMPARE(r.exit, 0);
            const QStringList entries = ZipEntries(zip);
            for (const char *name :
                 {"system.txt", "ports.txt", "log/velor-t3.log", "traces/trace-20250101-120000-000-read.txt"})
                QVERIFY2(entries.contains(QLatin1String(name)), name);
            QVERIFY(r.out.contains(QLatin1String("nothing was sent anywhere")));
            QCOMPARE(entries.contains(QStringLiteral("configuration.dat")), withConfiguration);
            QVERIFY(ZipEntry(zip, QStringLiteral("system.txt")).contains("Qt: "));
            QVERIFY(ZipEntry(zip, QStringLiteral("ports.txt")).contains("The program would use"));
        }
        QCOMPARE(Cli({QStringLiteral("support-bundle")}).exit, 2);
        QCOMPARE(Cli({QStringLiteral("support-bundle"), QStringLiteral("-o"),
                      dir.filePath(QStringLiteral("no/such/folder/b.zip"))})
                     .exit,
                 1);
    }

    // --verbose prints the program's messages to stderr; QT_LOGGING_RULES still has the last word; the
    // log file in the data folder gets them either way.
    void verboseAndLoggingRules_data() {
        QTest::addColumn<bool>("verbose");
        QTest::addColumn<QString>("rules");
        QTest::addColumn<bool>("printed");
        QTest::newRow("quiet") << false << QString() << false;
        QTest::newRow("verbose") << true << QString() << true;
        QTest::newRow("verbose, rules off") << true << "velor.*=false" << false;
    }
    void verboseAndLoggingRules() {
        QFETCH(bool, verbose);
        QFETCH(QString, rules);
        QFETCH(bool, printed);
        QTemporaryDir data;
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_DATA_HOME"), data.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), data.path());
        env.remove(QStringLiteral("QT_LOGGING_RULES"));
        if (!rules.isEmpty())
            env.insert(QStringLiteral("QT_LOGGING_RULES"), rules);
        p.setProcessEnvironment(env);
        QStringList args{QStringLiteral("read"), QStringLiteral("--port"), QStringLiteral("/dev/ttyUSB-none"),
                         QStringLiteral("-o"), data.filePath(QStringLiteral("x.dat"))};
        if (verbose)
            args.prepend(QStringLiteral("--verbose"));
        p.start(qEnvironmentVariable("VELOR_CLI"), args);
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitCode(), 1);
        const QString err = QString::fromUtf8(p.readAllStandardError());
        QVERIFY2(err.contains(QLatin1String("velor.serial: ")) == printed, qPrintable(err));
        QVERIFY(err.contains(QLatin1String("/dev/ttyUSB-none"))); // the failure is told as before
        QFile log(data.filePath(QStringLiteral("Zentar/VELOR-T3/logs/velor-t3.log")));
        QCOMPARE(log.open(QIODevice::ReadOnly), rules.isEmpty());
        if (rules.isEmpty())
            QVERIFY(log.readAll().contains("I velor.serial: \"/dev/ttyUSB-none\" could not be opened"));
    }
};

QTEST_GUILESS_MAIN(TestCliDoctor)
#include "test_cli_doctor.moc"
