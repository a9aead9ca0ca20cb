// The program itself, run as a child process (offscreen) against the test radio.

#include "support/test_radio.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

using namespace velor;

class TestProgram : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

    void Start(QProcess &program, const QString &device, const QString &command) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("VELOR_CHILD_COMMAND"), command);
        program.setProcessEnvironment(env);
        program.start(qEnvironmentVariable("VELOR_PROGRAM_CHILD"), {QStringLiteral("--port"), device});
    }

private slots:
    // SIGTERM (logout), SIGINT (Ctrl+C) or SIGHUP (a closed terminal) during a write: the program
    // cancels the transfer as Cancel does (the end command is the radio's last frame), says in the log
    // what it would have shown (the write did not finish, how to put it right), then ends with
    // 128 + the signal's number.
    void aSignalEndsAWriteCleanly_data() {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
        QTest::newRow("SIGHUP") << int(SIGHUP);
    }
    void aSignalEndsAWriteCleanly() {
        QFETCH(int, signal);
        test::RadioFaults paced; // a whole write takes about a second
        paced.paced = true;
        paced.turnaroundMs = 8;
        test::TestRadio radio(paced);
        QProcess program;
        Start(program, QString::fromStdString(radio.Device()), QStringLiteral("miWrite"));
        QTRY_VERIFY_WITH_TIMEOUT(radio.Count('W') >= 3, 15000);
        QCOMPARE(::kill(static_cast<pid_t>(program.processId()), signal), 0);
        QVERIFY(program.waitForFinished(10000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 128 + signal);
        const QString log = QString::fromUtf8(program.readAllStandardError());
        QVERIFY2(log.contains(QStringLiteral("received: the transfer in progress is cancelled")),
                 qPrintable(log));
        QVERIFY2(log.contains(QStringLiteral("Writing to the radio did not finish.")), qPrintable(log));
        QVERIFY2(log.contains(QStringLiteral("partial configuration")), qPrintable(log));
        const auto frames = radio.Frames();
        QCOMPARE(frames.back(), std::string("E"));
        QVERIFY(radio.Count('W') < 63); // it stopped part way
    }

    // Without a transfer the program simply ends, at once.
    void aSignalEndsTheProgram() {
        QProcess program;
        Start(program, QStringLiteral("/dev/velor-no-such-port"), QString());
        QVERIFY(program.waitForReadyRead(15000));
        QCOMPARE(program.readLine().trimmed(), QByteArray("ready"));
        QCOMPARE(::kill(static_cast<pid_t>(program.processId()), SIGTERM), 0);
        QVERIFY(program.waitForFinished(10000));
        QCOMPARE(program.exitCode(), 128 + SIGTERM);
        QVERIFY(QString::fromUtf8(program.readAllStandardError())
                    .contains(QStringLiteral("SIGTERM received: the program ends.")));
    }
};

QTEST_GUILESS_MAIN(TestProgram)
#include "test_program.moc"
