#include "core/codeplug/channel_codec.h"
#include "core/codeplug/tone_tables.h"
#include "core/datafile/data_file.h"
#include "support/cli_run.h"
#include "support/default_image.h"
#include "support/test_radio.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>

using namespace velor;

class TestCli : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

    using Run = test::CliText;
    Run Cli(const QStringList &args) {
        return test::RunCliText(
            args,
            {dir.filePath(QStringLiteral("config")), {}, {}, 30000, dir.filePath(QStringLiteral("data"))});
    }
    QString Path(const QString &name) const { return dir.filePath(name); }
    static QByteArray Read(const QString &path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void Put(const QString &path, const QByteArray &bytes) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

private slots:
    void initTestCase() { QVERIFY(!qEnvironmentVariable("VELOR_CLI").isEmpty()); }

    void newWritesTheDefaultImage() {
        const QString dat = Path(QStringLiteral("new.dat"));
        const Run r = Cli({QStringLiteral("new"), QStringLiteral("-o"), dat});
        QCOMPARE(r.exit, 0);
        const LoadResult loaded = LoadDataFile(dat);
        QCOMPARE(loaded.outcome, LoadOutcome::Ok);
        QVERIFY(loaded.image == test::DefaultImage());
        // decode gives the raw image back.
        const QString raw = Path(QStringLiteral("new.bin"));
        QCOMPARE(Cli({QStringLiteral("decode"), dat, QStringLiteral("-o"), raw}).exit, 0);
        QCOMPARE(Read(raw), test::DefaultImage().ToByteArray());
        // encode of that raw image gives byte-identical file content.
        const QString again = Path(QStringLiteral("again.dat"));
        QCOMPARE(Cli({QStringLiteral("encode"), raw, QStringLiteral("-o"), again}).exit, 0);
        QCOMPARE(Read(again), Read(dat));
    }

    void newWithBands() {
        const QString dat = Path(QStringLiteral("uhf.dat"));
        QCOMPARE(Cli({QStringLiteral("new"), QStringLiteral("--band-a"), QStringLiteral("430-440"),
                      QStringLiteral("--band-b"), QStringLiteral("136-174"), QStringLiteral("-o"), dat})
                     .exit,
                 0);
        const Run info = Cli({QStringLiteral("info"), dat});
        QCOMPARE(info.exit, 0);
        QVERIFY(info.out.contains(QStringLiteral("Model: ZT-K47")));
        QVERIFY(info.out.contains(QStringLiteral("Band A: 430-440 MHz")));
        QVERIFY(info.out.contains(QStringLiteral("Band B: 136-174 MHz")));
        QVERIFY(info.out.contains(QStringLiteral("Channels in use: 0")));
        QVERIFY(info.out.contains(QStringLiteral("Power-on message: MERIDOX")));
    }

    void dumpFormat() {
        const QString dat = Path(QStringLiteral("dump.dat"));
        QCOMPARE(Cli({QStringLiteral("new"), QStringLiteral("-o"), dat}).exit, 0);
        const Run r = Cli({QStringLiteral("dump"), dat});
        QCOMPARE(r.exit, 0);
        const QStringList lines = r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 256);
        QCOMPARE(lines[0], QStringLiteral("000: FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF"));
        QCOMPARE(lines[0xC4], QStringLiteral("C40: 5A 54 2D 4B 34 37 00 FF 14 40 14 60 14 40 14 60"));
        QCOMPARE(lines[255].left(4), QStringLiteral("FF0:"));
    }

    void failuresAndUsage_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exit");
        QTest::addColumn<QString>("message");
        const QString bad = Path(QStringLiteral("bad.dat"));
        const QString shortFile = Path(QStringLiteral("short.dat"));
        QTest::newRow("no command") << QStringList() << 2 << "usage";
        QTest::newRow("unknown command")
            << QStringList{QStringLiteral("frobnicate")} << 2 << "unknown command";
        QTest::newRow("new without -o") << QStringList{QStringLiteral("new")} << 2 << "usage";
        QTest::newRow("bad band") << QStringList{QStringLiteral("new"), QStringLiteral("--band-a"),
                                                 QStringLiteral("1-2"), QStringLiteral("-o"),
                                                 Path(QStringLiteral("x.dat"))}
                                  << 2 << "band ranges";
        QTest::newRow("unknown option")
            << QStringList{QStringLiteral("dump"), QStringLiteral("--bogus"), bad} << 2 << "Unknown option";
        QTest::newRow("invalid type")
            << QStringList{QStringLiteral("dump"), bad} << 1 << bad + QStringLiteral(": Invalid File Type!");
        QTest::newRow("invalid size") << QStringList{QStringLiteral("info"), shortFile} << 1
                                      << shortFile + QStringLiteral(": Invalid File size!");
        QTest::newRow("missing file")
            << QStringList{QStringLiteral("info"), Path(QStringLiteral("none.dat"))} << 1 << "none.dat";
        QTest::newRow("encode wrong size")
            << QStringList{QStringLiteral("encode"), bad, QStringLiteral("-o"), Path(QStringLiteral("e.dat"))}
            << 1 << "exactly 4096 bytes";
        QTest::newRow("help") << QStringList{QStringLiteral("decode"), QStringLiteral("--help")} << 0 << "";
    }
    void failuresAndUsage() {
        QFETCH(QStringList, args);
        QFETCH(int, exit);
        QFETCH(QString, message);
        Put(Path(QStringLiteral("bad.dat")), QByteArray("\x01\x02\x03\xFF", 4));
        QByteArray shortPlain = QByteArray("VRQFEO") + QByteArray(100, '\xFF');
        shortPlain.append('\0');
        Put(Path(QStringLiteral("short.dat")), shortPlain);
        const Run r = Cli(args);
        QCOMPARE(r.exit, exit);
        QVERIFY2(r.err.contains(message), qPrintable(r.err));
        if (exit == 0)
            QVERIFY(r.out.contains(QStringLiteral("usage: velor-t3-cli decode FILE -o IMAGE")));
    }

    void failedDecodeLeavesOutputUntouched() {
        const QString out = Path(QStringLiteral("existing.bin"));
        Put(out, QByteArray("precious"));
        Put(Path(QStringLiteral("bad2.dat")), QByteArray("\x05\x05\x05\x02", 4));
        QCOMPARE(
            Cli({QStringLiteral("decode"), Path(QStringLiteral("bad2.dat")), QStringLiteral("-o"), out}).exit,
            1);
        QCOMPARE(Read(out), QByteArray("precious"));
    }

    void readAndWriteTheTestRadio() {
        test::TestRadio radio;
        std::array<uint8_t, 4096> memory{};
        for (int a = 0; a < 4096; ++a)
            memory[size_t(a)] = static_cast<uint8_t>(a * 7 + 3);
        std::memcpy(memory.data() + 0x0C40, "ZT-K47\x00\xFF\x43\x00\x44\x00\x14\x40\x14\x60", 16);
        radio.SetMemory(memory);
        const QString dev = QString::fromStdString(radio.Device());

        const QString dat = Path(QStringLiteral("radio.dat"));
        const Run read =
            Cli({QStringLiteral("read"), QStringLiteral("--port"), dev, QStringLiteral("-o"), dat});
        QCOMPARE(read.exit, 0);
        const LoadResult loaded = LoadDataFile(dat);
        QCOMPARE(loaded.outcome, LoadOutcome::Ok);
        MemoryImage expected;
        expected.bytes = memory;
        WriteToneTables(expected); // the program's tone tables replace the radio's
        QVERIFY(loaded.image == expected);
        // The radio's own image is kept as a backup in the data folder, unless asked not to.
        const QDir backups(dir.filePath(QStringLiteral("data/Zentar/VELOR-T3/backups")));
        const QStringList kept = backups.entryList({QStringLiteral("*_read.dat")}, QDir::Files);
        QCOMPARE(kept.size(), 1);
        QCOMPARE(LoadDataFile(backups.filePath(kept.first())).image.bytes, memory);
        QCOMPARE(Cli({QStringLiteral("read"), QStringLiteral("--port"), dev, QStringLiteral("-o"), dat,
                      QStringLiteral("--no-backup")})
                     .exit,
                 0);
        QCOMPARE(backups.entryList({QStringLiteral("*.dat")}, QDir::Files).size(), 1);

        // Write a default image back: rows 0-251 change, the tuning rows stay the radio's own.
        const QString fresh = Path(QStringLiteral("fresh.dat"));
        QCOMPARE(Cli({QStringLiteral("new"), QStringLiteral("-o"), fresh}).exit, 0);
        const Run write = Cli({QStringLiteral("write"), QStringLiteral("--port"), dev, fresh});
        QCOMPARE(write.exit, 0);
        const auto after = radio.Memory();
        const MemoryImage def = test::DefaultImage();
        for (int a = 0; a < 4096; ++a)
            QCOMPARE(after[size_t(a)], a < 0x0FC0 ? def[a] : memory[size_t(a)]);

        // The history lists the backups newest first: file, time, kind, what changed, the port.
        const Run history = Cli({QStringLiteral("history")});
        QCOMPARE(history.exit, 0);
        const QStringList lines = history.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 2);
        const QStringList newest = lines[0].split(QLatin1Char('\t'));
        QCOMPARE(newest.size(), 5);
        QVERIFY(newest[0].endsWith(QStringLiteral("_write.dat")));
        QVERIFY(QDateTime::fromString(newest[1], Qt::ISODateWithMs).isValid());
        QCOMPARE(newest[2], QStringLiteral("write"));
        // The image written (a new one) against the radio's own that the read kept.
        QVERIFY2(newest[3].startsWith(QStringLiteral("Channel 1")) &&
                     newest[3].endsWith(QStringLiteral(" more")),
                 qPrintable(newest[3]));
        QCOMPARE(newest[4], dev);
        QCOMPARE(lines[1].split(QLatin1Char('\t')).mid(2),
                 (QStringList{QStringLiteral("read"), QStringLiteral("the oldest backup kept"), dev}));
    }

    // diff names each item that differs with both values; exit 0 equal, 1 different, 2 unreadable.
    void diffTwoConfigurations() {
        const QString a = Path(QStringLiteral("diff-a.dat")), b = Path(QStringLiteral("diff-b.yaml"));
        QCOMPARE(Cli({QStringLiteral("new"), QStringLiteral("-o"), a}).exit, 0);
        QCOMPARE(Cli({QStringLiteral("export"), a, QStringLiteral("-o"), b}).exit, 0);
        const Run same = Cli({QStringLiteral("diff"), a, b});
        QCOMPARE(same.exit, 0);
        QCOMPARE(same.out, QString());
        QString text = QString::fromUtf8(Read(b));
        text.replace(QStringLiteral("squelch_a: 4"), QStringLiteral("squelch_a: 5"));
        text.replace(QStringLiteral("\"MERIDOX\""), QStringLiteral("\"HELLO\""));
        Put(b, text.toUtf8());
        const Run differ = Cli({QStringLiteral("diff"), a, b});
        QCOMPARE(differ.exit, 1);
        QCOMPARE(differ.out, QStringLiteral("Optional Features: Squelch Level-A 4 → 5\n"
                                            "Optional Features: PowerOn Msg MERIDOX → HELLO\n"));
        const Run bytes = Cli({QStringLiteral("diff"), QStringLiteral("--all-bytes"), a, b});
        QCOMPARE(bytes.exit, 1);
        QVERIFY(bytes.out.contains(QStringLiteral("0C60  <")));
        QVERIFY(bytes.out.contains(QStringLiteral("0C70  >")));
        QCOMPARE(Cli({QStringLiteral("diff"), a, Path(QStringLiteral("missing.dat"))}).exit, 2);
        QCOMPARE(Cli({QStringLiteral("diff"), a}).exit, 2);
    }

    // verify reads back what a write sends and names what differs from the file; it changes neither the
    // radio nor the file. write keeps a backup of the image it is about to write, unless --no-backup.
    void verifyAgainstTheTestRadio() {
        test::TestRadio radio;
        std::array<uint8_t, 4096> memory{};
        for (int a = 0; a < 4096; ++a)
            memory[size_t(a)] = static_cast<uint8_t>(a * 5 + 1);
        std::memcpy(memory.data() + 0x0C40, "ZT-K47", 6);
        radio.SetMemory(memory);
        const QString dev = QString::fromStdString(radio.Device());
        const QString fresh = Path(QStringLiteral("verify-fresh.dat"));
        QCOMPARE(Cli({QStringLiteral("new"), QStringLiteral("-o"), fresh}).exit, 0);
        const QByteArray fileBefore = Read(fresh);
        const auto verify = [&] {
            return Cli({QStringLiteral("verify"), QStringLiteral("--port"), dev, fresh});
        };

        // Before the write the radio holds something else entirely.
        const Run before = verify();
        QCOMPARE(before.exit, 1);
        QVERIFY2(before.out.startsWith(QStringLiteral("Different: ")), qPrintable(before.out));
        QVERIFY(before.out.contains(QStringLiteral("\n  Channel 1")));
        QVERIFY(before.out.contains(QStringLiteral("\n  VFO A\n")));

        const QDir backups(dir.filePath(QStringLiteral("data/Zentar/VELOR-T3/backups")));
        const auto writeBackups = [&] {
            return backups.entryList({QStringLiteral("*_write.dat")}, QDir::Files);
        };
        const int backupsBefore = int(writeBackups().size());
        QCOMPARE(Cli({QStringLiteral("write"), QStringLiteral("--port"), dev, fresh}).exit, 0);
        const QStringList kept = writeBackups();
        QCOMPARE(kept.size(), backupsBefore + 1);
        QVERIFY(LoadDataFile(backups.filePath(kept.last())).image == test::DefaultImage());
        QCOMPARE(Cli({QStringLiteral("write"), QStringLiteral("--port"), dev, fresh,
                      QStringLiteral("--no-backup")})
                     .exit,
                 0);
        QCOMPARE(writeBackups().size(), kept.size());

        // Right after a write: equal, read back block by block over rows 0-251 only, nothing written.
        const int reads = radio.Count('R'), writes = radio.Count('W');
        const Run equal = verify();
        QCOMPARE(equal.exit, 0);
        QCOMPARE(equal.out.trimmed(), QStringLiteral("Equal: the radio holds this configuration."));
        QVERIFY2(!equal.err.contains(QStringLiteral("completed")), qPrintable(equal.err));
        QCOMPARE(radio.Count('R') - reads, 63);
        QCOMPARE(radio.Count('W'), writes);
        for (const std::string &frame : radio.Frames())
            QVERIFY(frame[0] != 'R' || (uint8_t(frame[1]) << 8 | uint8_t(frame[2])) < 0x0FC0);

        // One channel changed on the radio: named, with what differs.
        MemoryImage changed;
        changed.bytes = radio.Memory();
        SetChannelUsed(changed, 12, true);
        SetFreq(changed, 12, Side::Rx, QStringLiteral("145.50000"));
        SetFreq(changed, 12, Side::Tx, QStringLiteral("145.50000"));
        SetChannelName(changed, 12, QStringLiteral("REPEAT1"));
        radio.SetMemory(changed.bytes);
        const Run one = verify();
        QCOMPARE(one.exit, 1);
        QCOMPARE(one.out.trimmed().split(QLatin1Char('\n')),
                 QStringList(
                     {QStringLiteral("Different: 1 part of the radio's configuration differs from this one."),
                      QStringLiteral("  Channel 12 (REPEAT1): empty in this configuration")}));
        QCOMPARE(radio.Memory(), changed.bytes);
        QCOMPARE(Read(fresh), fileBefore);

        // The radio goes away part way: a failure on stderr, no verdict.
        test::RadioFaults vanish;
        vanish.vanishAfterBlocks = 5;
        test::TestRadio gone(vanish);
        gone.SetMemory(test::DefaultImage().bytes);
        const Run lost =
            Cli({QStringLiteral("verify"), QStringLiteral("--port"), QString::fromStdString(gone.Device()),
                 fresh, QStringLiteral("--retries"), QStringLiteral("0")});
        QCOMPARE(lost.exit, 1);
        QVERIFY(lost.out.isEmpty());
        QVERIFY(!lost.err.trimmed().isEmpty());
        const Run noPort = Cli(
            {QStringLiteral("verify"), QStringLiteral("--port"), QStringLiteral("velor-no-such-tty"), fresh});
        QCOMPARE(noPort.exit, 1);
        QVERIFY(noPort.out.isEmpty());
    }

    void radioFailures() {
        test::RadioFaults other;
        other.model = "ZT-X99";
        test::TestRadio radio(other);
        const QString dev = QString::fromStdString(radio.Device());
        const QString fresh = Path(QStringLiteral("fresh2.dat"));
        QCOMPARE(Cli({QStringLiteral("new"), QStringLiteral("-o"), fresh}).exit, 0);
        const Run model = Cli({QStringLiteral("write"), QStringLiteral("--port"), dev, fresh});
        QCOMPARE(model.exit, 1);
        QCOMPARE(model.err.trimmed(), QStringLiteral("Model error!"));
        QCOMPARE(radio.Count('W'), 0);

        // A radio that stops answering part way: the existing file stays as it was.
        test::RadioFaults lost;
        lost.dropBlockAddress = 0x0800;
        lost.dropBlockTimes = 100;
        radio.SetFaults(lost);
        const QString out = Path(QStringLiteral("keep.dat"));
        Put(out, QByteArray("precious"));
        const Run read = Cli({QStringLiteral("read"), QStringLiteral("--port"), dev, QStringLiteral("-o"),
                              out, QStringLiteral("--retries"), QStringLiteral("1")});
        QCOMPARE(read.exit, 1);
        QCOMPARE(read.err.trimmed(), QStringLiteral("Check Connection."));
        QCOMPARE(Read(out), QByteArray("precious"));

        const Run noPort = Cli({QStringLiteral("read"), QStringLiteral("--port"),
                                QStringLiteral("velor-no-such-tty"), QStringLiteral("-o"), out});
        QCOMPARE(noPort.exit, 1);
        QVERIFY(!noPort.err.trimmed().isEmpty());
        QCOMPARE(Cli({QStringLiteral("read"), QStringLiteral("-o"), out}).exit, 2);
        QCOMPARE(Cli({QStringLiteral("write"), QStringLiteral("--port"), dev, QStringLiteral("--retries"),
                      QStringLiteral("x"), fresh})
                     .exit,
                 2);
    }

    // A write that stops once blocks have gone out says that the radio may hold a partial configuration,
    // how many blocks it confirmed, and how to put it right: the same write again, or the backup kept
    // before it. A write that never got past the handshake changed nothing and says nothing of it.
    void unfinishedWriteSaysWhatTheRadioHolds_data() {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<bool>("backup");
        QTest::addColumn<int>("retries");
        QTest::addColumn<int>("confirmed");  // -1: blocks went out, how many the radio took varies
        QTest::addColumn<bool>("fromStdin"); // standard input cannot be written again: the backup can
        // A retry starts again at the first block and stalls at the same one.
        QTest::newRow("stall at block 0x800, retried") << "stall" << true << 1 << 32 << false;
        QTest::newRow("stall, no backup") << "stall" << false << 0 << 32 << false;
        QTest::newRow("stall, from standard input") << "stall" << true << 0 << 32 << true;
        QTest::newRow("radio vanishes") << "vanish" << true << 0 << -1 << false;
        QTest::newRow("another model") << "model" << true << 0 << 0 << false;
    }
    void unfinishedWriteSaysWhatTheRadioHolds() {
        QFETCH(QString, fault);
        QFETCH(bool, backup);
        QFETCH(int, retries);
        QFETCH(int, confirmed);
        QFETCH(bool, fromStdin);
        test::RadioFaults faults;
        if (fault == QLatin1String("stall")) {
            faults.dropBlockAddress = 0x0800;
            faults.dropBlockTimes = 100;
        } else if (fault == QLatin1String("vanish")) {
            faults.vanishAfterBlocks = 5;
        } else {
            faults.model = "ZT-X99";
        }
        test::TestRadio radio(faults);
        const QString dev = QString::fromStdString(radio.Device());
        const QString file = Path(QStringLiteral("partial write.dat")); // a name the shell must quote
        QCOMPARE(Cli({QStringLiteral("new"), QStringLiteral("-o"), file}).exit, 0);
        QStringList args{QStringLiteral("write"),
                         QStringLiteral("--port"),
                         dev,
                         fromStdin ? QStringLiteral("-") : file,
                         QStringLiteral("--retries"),
                         QString::number(retries)};
        if (!backup)
            args << QStringLiteral("--no-backup");
        Run run;
        if (fromStdin) {
            QProcess p;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("XDG_CONFIG_HOME"), Path(QStringLiteral("config")));
            env.insert(QStringLiteral("XDG_DATA_HOME"), Path(QStringLiteral("data")));
            p.setProcessEnvironment(env);
            p.setStandardInputFile(file);
            p.start(qEnvironmentVariable("VELOR_CLI"), args);
            QVERIFY(p.waitForFinished(30000));
            run = {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
                   QString::fromUtf8(p.readAllStandardError())};
        } else {
            run = Cli(args);
        }
        QCOMPARE(run.exit, 1);
        const QStringList lines = run.err.trimmed().split(QLatin1Char('\n'));
        if (fault == QLatin1String("model")) {
            QCOMPARE(lines, QStringList{QStringLiteral("Model error!")});
            return;
        }
        static const QRegularExpression partial(QStringLiteral(
            "^Writing to the radio did not finish: the radio may now hold a partial configuration "
            "\\((\\d+) of 63 blocks were written\\)\\.$"));
        const auto at = std::find_if(lines.begin(), lines.end(),
                                     [](const QString &line) { return partial.match(line).hasMatch(); });
        QVERIFY2(at != lines.end(), qPrintable(run.err));
        QVERIFY2(at != lines.begin(), qPrintable(run.err)); // after the reason the transfer stopped
        const int written = partial.match(*at).captured(1).toInt();
        if (confirmed >= 0)
            QCOMPARE(written, confirmed);
        else
            QVERIFY(written >= 1 && written <= radio.Count('W'));
        const QString again = QStringLiteral("velor-t3-cli write --port ") + dev + QLatin1Char(' ');
        const QString writeAgain = QStringLiteral("Write again to restore it: ") + again + QLatin1Char('\'') +
                                   file + QLatin1Char('\'');
        QVERIFY2(lines.contains(writeAgain) != fromStdin, qPrintable(run.err));
        const QString backupLead =
            (fromStdin ? QStringLiteral("Write the backup kept before this write to "
                                        "restore it: ")
                       : QStringLiteral("or write the backup kept before this write: ")) +
            again;
        const auto backupLine = std::find_if(
            lines.begin(), lines.end(), [&](const QString &line) { return line.startsWith(backupLead); });
        QCOMPARE(backupLine != lines.end(), backup);
        if (backup) {
            const QString kept = backupLine->mid(backupLead.size());
            QVERIFY2(kept.endsWith(QStringLiteral("_write.dat")), qPrintable(kept));
            QVERIFY(LoadDataFile(kept).image == test::DefaultImage());
        }
    }

    // Ctrl+C, termination or a hang-up (the terminal closed) during a transfer cancels it as the Cancel
    // button does: the end command goes out so the radio leaves clone mode, nothing is written, and the
    // exit status is 130. A cancelled write says what the radio may hold now.
    void interruptCancelsTheTransfer_data() {
        QTest::addColumn<bool>("read");
        QTest::addColumn<int>("signal");
        QTest::newRow("read, Ctrl+C") << true << SIGINT;
        QTest::newRow("read, terminated") << true << SIGTERM;
        QTest::newRow("read, hang-up") << true << SIGHUP;
        QTest::newRow("write, Ctrl+C") << false << SIGINT;
        QTest::newRow("write, terminated") << false << SIGTERM;
        QTest::newRow("write, hang-up") << false << SIGHUP;
    }
    void interruptCancelsTheTransfer() {
        QFETCH(bool, read);
        QFETCH(int, signal);
        test::RadioFaults paced; // a whole transfer takes about half a second
        paced.paced = true;
        test::TestRadio radio(paced);
        radio.SetMemory(test::DefaultImage().bytes);
        const auto radioBefore = radio.Memory();
        const QString dev = QString::fromStdString(radio.Device());
        const QString fresh = Path(QStringLiteral("interrupt-fresh.dat"));
        const QString out = Path(QStringLiteral("interrupted.dat"));
        QFile::remove(out);
        QCOMPARE(Cli({QStringLiteral("new"), QStringLiteral("-o"), fresh}).exit, 0);

        QProcess p;
        p.start(qEnvironmentVariable("VELOR_CLI"),
                read ? QStringList{QStringLiteral("read"), QStringLiteral("--port"), dev,
                                   QStringLiteral("-o"), out}
                     : QStringList{QStringLiteral("write"), QStringLiteral("--port"), dev, fresh});
        const char kind = read ? 'R' : 'W';
        QTRY_VERIFY_WITH_TIMEOUT(radio.Count(kind) >= 3, 10000);
        QCOMPARE(::kill(static_cast<pid_t>(p.processId()), signal), 0);
        QVERIFY(p.waitForFinished(10000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 130);
        const QString err = QString::fromUtf8(p.readAllStandardError());
        QVERIFY2(err.contains(QStringLiteral("Interrupted")), qPrintable(err));
        QVERIFY(!QFile::exists(out));
        QVERIFY(radio.Count(kind) < (read ? 64 : 63)); // it stopped part way
        QTRY_VERIFY(radio.Count('E') >= 1);
        if (read) {
            QVERIFY(radio.Memory() == radioBefore);
            QVERIFY2(!err.contains(QStringLiteral("partial")), qPrintable(err));
            return;
        }
        // The third block had arrived, so the radio had confirmed two at least.
        static const QRegularExpression partial(
            QStringLiteral("partial configuration \\((\\d+) of 63 blocks"));
        const QRegularExpressionMatch match = partial.match(err);
        QVERIFY2(match.hasMatch(), qPrintable(err));
        QVERIFY(match.captured(1).toInt() >= 2 && match.captured(1).toInt() <= radio.Count('W'));
        QVERIFY2(err.contains(QStringLiteral("Write again to restore it: velor-t3-cli write --port ") + dev +
                              QLatin1Char(' ') + fresh),
                 qPrintable(err));
    }

    // The test radio program runs with standard input closed (or in the background) until it is told to
    // stop or its --seconds are over, starts as a radio fresh from the factory, and takes a data file
    // or a raw image as its memory.
    void testRadioProgram() {
        const QString program =
            QFileInfo(qEnvironmentVariable("VELOR_CLI")).dir().filePath(QStringLiteral("velor-test-radio"));
        const auto start = [&](QProcess &radio, const QStringList &args) {
            radio.start(program, args);
            radio.closeWriteChannel();
            return radio.waitForReadyRead(10000) ? QString::fromUtf8(radio.readLine()).trimmed() : QString();
        };
        const auto readRadio = [&](const QString &device) {
            const QString dat = Path(QStringLiteral("from-test-radio.dat"));
            QFile::remove(dat);
            const Run r =
                Cli({QStringLiteral("read"), QStringLiteral("--port"), device, QStringLiteral("-o"), dat});
            return r.exit == 0 ? LoadDataFile(dat).image : MemoryImage();
        };
        MemoryImage factory = test::DefaultImage();
        WriteToneTables(factory); // as every read leaves it
        {
            QProcess radio;
            const QString device = start(radio, {});
            QVERIFY(!device.isEmpty());
            QVERIFY(readRadio(device) == factory);
            QVERIFY(readRadio(device) == factory); // still there for the next transfer
            QCOMPARE(::kill(static_cast<pid_t>(radio.processId()), SIGTERM), 0);
            QVERIFY(radio.waitForFinished(10000));
            QCOMPARE(radio.exitStatus(), QProcess::NormalExit);
            QCOMPARE(radio.exitCode(), 0);
        }
        const QString uhf = Path(QStringLiteral("uhf.dat"));
        const QString raw = Path(QStringLiteral("uhf.bin"));
        QCOMPARE(Cli({QStringLiteral("new"), QStringLiteral("--band-a"), QStringLiteral("430-440"),
                      QStringLiteral("-o"), uhf})
                     .exit,
                 0);
        QCOMPARE(Cli({QStringLiteral("decode"), uhf, QStringLiteral("-o"), raw}).exit, 0);
        MemoryImage expected = LoadDataFile(uhf).image;
        WriteToneTables(expected);
        for (const QString &image : {uhf, raw}) {
            QProcess radio;
            const QString device = start(
                radio, {QStringLiteral("--image"), image, QStringLiteral("--seconds"), QStringLiteral("1")});
            QVERIFY(!device.isEmpty());
            QVERIFY2(readRadio(device) == expected, qPrintable(image));
            QVERIFY(radio.waitForFinished(10000)); // over after its second
            QCOMPARE(radio.exitCode(), 0);
        }
        const QString notAnImage = Path(QStringLiteral("not-an-image.dat"));
        Put(notAnImage, QByteArray("neither an image nor a data file"));
        QProcess refused;
        refused.start(program, {QStringLiteral("--image"), notAnImage});
        QVERIFY(refused.waitForFinished(10000));
        QCOMPARE(refused.exitCode(), 1);
    }

    void defaultPinSetting() {
        const QString configDir = dir.filePath(QStringLiteral("config/Zentar"));
        QVERIFY(QDir().mkpath(configDir));
        Put(configDir + QStringLiteral("/VELOR-T3.conf"), QByteArray("[General]\nDefaultPin=246810\n"));
        const QString dat = Path(QStringLiteral("pin.dat"));
        QCOMPARE(Cli({QStringLiteral("new"), QStringLiteral("-o"), dat}).exit, 0);
        QCOMPARE(LoadDataFile(dat).image.Slice(0x0C70, 6), QByteArray("246810"));
        QFile::remove(configDir + QStringLiteral("/VELOR-T3.conf"));
    }
};

QTEST_GUILESS_MAIN(TestCli)
#include "test_cli.moc"
