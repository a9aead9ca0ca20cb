// export and import of the channel CSV through the command-line tool: what reaches the files and the
// terminal, the base's band limits and other channels, --replace, and files that are not channel lists.
#include "core/codeplug/channel.h"
#include "core/codeplug/model_row.h"
#include "core/datafile/data_file.h"
#include "core/formats/csv_channels.h"
#include "support/cli_run.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace velor;

class TestCliCsv : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

    QString Path(const QString &name) const { return dir.filePath(name); }
    test::CliRun Cli(const QStringList &args) const {
        return test::RunCli(args, {dir.filePath(QStringLiteral("config")), {}, dir.path(), 30000, {}});
    }
    static QByteArray Read(const QString &path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static bool Put(const QString &path, const QByteArray &bytes) {
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
    }
    static MemoryImage Load(const QString &path) {
        const LoadResult r = LoadDataFile(path);
        return r.outcome == LoadOutcome::Ok ? r.image : MemoryImage{};
    }

    // A data file with band A 136-174 and band B 400-480 and three channels.
    Codeplug wide;

private slots:
    void initTestCase() {
        QVERIFY(!qEnvironmentVariable("VELOR_CLI").isEmpty());
        wide.bands.lower = {136, 400};
        wide.bands.upper = {174, 480};
        NewImage(wide);
        const auto put = [&](int c, uint32_t rx, uint32_t tx, Tone rxTone, Tone txTone, const char *name) {
            Channel ch = Channel::Created(Freq::FromUnits(rx));
            ch.tx = Freq::FromUnits(tx);
            ch.rxTone = rxTone;
            ch.txTone = txTone;
            ch.name = ChannelNameFromText(QString::fromLatin1(name));
            ch.Store(wide.image, c);
        };
        put(1, 14652000, 14652000, Tone{}, Tone{}, "SIMPLX");
        put(2, 14652000, 14712000, Tone{}, Tone::Ctcss(1000), "RPT   ");
        put(5, 44600625, 14652000, Tone::Dcs(754, true), Tone::Dcs(23, false), "XBAND ");
        QVERIFY(SaveDataFile(Path(QStringLiteral("wide.dat")), wide.image).ok);
    }

    void exportWritesTheChannelList() {
        const QByteArray expected = ExportChannelsCsv(wide.image, wide.bands);
        QVERIFY(expected.contains("\r\n5,XBAND,446.006250,split,146.520000,Cross,"));
        const QString csv = Path(QStringLiteral("out.csv"));
        const test::CliRun run =
            Cli({QStringLiteral("export"), Path(QStringLiteral("wide.dat")), QStringLiteral("-o"), csv});
        QCOMPARE(run.exit, 0);
        QVERIFY2(run.err.isEmpty(), qPrintable(run.err));
        QCOMPARE(Read(csv), expected);
        // The same text on standard output.
        const test::CliRun out =
            Cli({QStringLiteral("export"), Path(QStringLiteral("wide.dat")), QStringLiteral("-o"),
                 QStringLiteral("-"), QStringLiteral("--format"), QStringLiteral("csv")});
        QCOMPARE(out.exit, 0);
        QCOMPARE(out.out, expected);
        // --format names the format whatever the name; an upper-case extension is a CSV too.
        QCOMPARE(Cli({QStringLiteral("export"), Path(QStringLiteral("wide.dat")), QStringLiteral("-o"),
                      Path(QStringLiteral("list.txt")), QStringLiteral("--format"), QStringLiteral("CSV")})
                     .exit,
                 0);
        QCOMPARE(Read(Path(QStringLiteral("list.txt"))), expected);
        QCOMPARE(Cli({QStringLiteral("export"), Path(QStringLiteral("wide.dat")), QStringLiteral("-o"),
                      Path(QStringLiteral("OUT.CSV"))})
                     .exit,
                 0);
    }

    // Export, then import into a new image with the same bands: the same channels.
    void exportThenImport() {
        const QString csv = Path(QStringLiteral("round.csv"));
        QCOMPARE(
            Cli({QStringLiteral("export"), Path(QStringLiteral("wide.dat")), QStringLiteral("-o"), csv}).exit,
            0);
        const QString fresh = Path(QStringLiteral("fresh.dat"));
        QCOMPARE(Cli({QStringLiteral("new"), QStringLiteral("--band-a"), QStringLiteral("136-174"),
                      QStringLiteral("--band-b"), QStringLiteral("400-480"), QStringLiteral("-o"), fresh})
                     .exit,
                 0);
        const QString out = Path(QStringLiteral("round.dat"));
        const test::CliRun run =
            Cli({QStringLiteral("import"), csv, QStringLiteral("--base"), fresh, QStringLiteral("-o"), out});
        QCOMPARE(run.exit, 0);
        QCOMPARE(run.err.trimmed(), QStringLiteral("channels imported: 3, rows skipped: 0"));
        const MemoryImage got = Load(out);
        for (int c = 1; c <= kChannelCount; ++c)
            QVERIFY2(Channel::Load(got, c) == Channel::Load(wide.image, c), qPrintable(QString::number(c)));
    }

    // Without --base the channels go into a new default image (144-146 MHz): the UHF row does not fit.
    // Skipped and changed rows are reported with their line, Location and reason, then the counts and
    // what to do about the rows outside the bands; the rest is written, exit 3.
    void importReportsSkippedRows() {
        const QString csv = Path(QStringLiteral("mixed.csv"));
        QVERIFY(Put(csv, "Location,Name,Frequency,Mode\n1,home,145.5,NFM\n2,uhf,446.1,FM\n3,am,145.6,AM\n"));
        const QString out = Path(QStringLiteral("mixed.dat"));
        const test::CliRun run = Cli({QStringLiteral("import"), csv, QStringLiteral("-o"), out});
        QCOMPARE(run.exit, 3);
        QCOMPARE(
            run.err,
            csv + QStringLiteral(": line 2, Location 1: name 'home' stored as 'HOME' (upper case)\n") + csv +
                QStringLiteral(": line 3, Location 2: skipped: 446.1 MHz is outside 144–146 MHz\n") + csv +
                QStringLiteral(": line 4, Location 3: skipped: mode 'AM' is not one the radio "
                               "has (FM or NFM)\n"
                               "channels imported: 1, rows skipped: 2 (1 outside the bands, 1 for other "
                               "reasons)\n"
                               "1 row is outside the bands of the new image (144–146 MHz): give the "
                               "radio's bands with --band-a R --band-b R (R: 144-146, 136-174, 430-440 or "
                               "400-480), or a data file read from the radio with --base FILE.\n"));
        const MemoryImage got = Load(out);
        const Channel one = Channel::Load(got, 1);
        QVERIFY(one.inUse);
        QCOMPARE(one.rx, Freq::FromUnits(14550000));
        QCOMPARE(one.bandwidth, Bandwidth::Narrow);
        QCOMPARE(one.NameText(), QStringLiteral("HOME  "));
        QVERIFY(!Channel::Load(got, 2).inUse);
        // The rest of the image is the default one.
        Codeplug plug;
        NewImage(plug);
        MemoryImage rest = got;
        Channel{}.Store(rest, 1);
        QVERIFY(rest == plug.image);
    }

    // --band-a and --band-b give the new image the radio's bands, as `new` does: the UHF row fits.
    void importWithBands() {
        const QString csv = Path(QStringLiteral("bands.csv"));
        QVERIFY(Put(csv, "Location,Name,Frequency\n1,HOME,145.5\n2,UHF,435.5\n"));
        const QString out = Path(QStringLiteral("bands.dat"));
        const test::CliRun run = Cli({QStringLiteral("import"), csv, QStringLiteral("--band-b"),
                                      QStringLiteral("430-440"), QStringLiteral("-o"), out});
        QCOMPARE(run.exit, 0);
        QCOMPARE(run.err, QStringLiteral("channels imported: 2, rows skipped: 0\n"));
        Codeplug plug;
        plug.bands.lower = {144, 430};
        plug.bands.upper = {146, 440};
        NewImage(plug);
        MemoryImage expected = plug.image;
        Channel one = Channel::Created(Freq::FromUnits(14550000));
        one.name = ChannelNameFromText(QStringLiteral("HOME  "));
        one.Store(expected, 1);
        Channel two = Channel::Created(Freq::FromUnits(43550000));
        two.name = ChannelNameFromText(QStringLiteral("UHF   "));
        two.Store(expected, 2);
        QVERIFY(Load(out) == expected);

        // Bands the radio does not take say where they are: the advice names the bands given.
        const test::CliRun narrow = Cli({QStringLiteral("import"), csv, QStringLiteral("--band-a"),
                                         QStringLiteral("136-174"), QStringLiteral("-o"), out});
        QCOMPARE(narrow.exit, 3);
        QVERIFY2(narrow.err.contains(QStringLiteral("1 row is outside the bands given (136–174 / "
                                                    "144–146 MHz)")),
                 qPrintable(narrow.err));
    }

    // A base whose band limits are not valid keeps its bytes; the rows are judged against 144-146 MHz.
    void baseWithInvalidLimits() {
        MemoryImage odd = wide.image;
        odd.Write(kBandLimits, {0x15, 0x00, 0x14, 0x00, 0x43, 0x00, 0x44, 0x00}); // A 150-140, B 430-440
        const QString base = Path(QStringLiteral("odd.dat"));
        QVERIFY(SaveDataFile(base, odd).ok);
        const QString csv = Path(QStringLiteral("odd.csv"));
        QVERIFY(Put(csv, "Location,Frequency\n3,145.5\n4,435.5\n"));
        const QString out = Path(QStringLiteral("odd-out.dat"));
        const test::CliRun run =
            Cli({QStringLiteral("import"), csv, QStringLiteral("--base"), base, QStringLiteral("-o"), out});
        QCOMPARE(run.exit, 3);
        QVERIFY2(run.err.startsWith(base + QStringLiteral(": invalid band limits")), qPrintable(run.err));
        QVERIFY2(run.err.contains(QStringLiteral("Location 4: skipped: 435.5 MHz is outside 144–146 MHz")),
                 qPrintable(run.err));
        QVERIFY2(run.err.contains(QStringLiteral("use a data file read from the radio as --base FILE")),
                 qPrintable(run.err));
        MemoryImage expected = odd;
        Channel three = Channel::Created(Freq::FromUnits(14550000));
        three.Store(expected, 3);
        const MemoryImage got = Load(out);
        QCOMPARE(got.Slice(kBandLimits, 8).toHex(' '), odd.Slice(kBandLimits, 8).toHex(' '));
        QVERIFY(got == expected);
    }

    // A file of many bad rows: a screenful of them, then how many more; the counts are whole.
    void manySkippedRows() {
        QByteArray text = "Location,Frequency\n";
        for (int c = 1; c <= 100; ++c)
            text += QByteArray::number(c) + ",446." + QByteArray::number(c) + "\n";
        text += "101," + QByteArray(500000, '9') + "\n";
        const QString csv = Path(QStringLiteral("many.csv"));
        QVERIFY(Put(csv, text));
        const test::CliRun run =
            Cli({QStringLiteral("import"), csv, QStringLiteral("-o"), Path(QStringLiteral("many.dat"))});
        QCOMPARE(run.exit, 3);
        QVERIFY(run.err.size() < 4000);
        const QStringList lines = run.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 23);
        QVERIFY(lines[19].startsWith(csv + QStringLiteral(": line 21, Location 20: skipped: 446.20 MHz")));
        QCOMPARE(lines[20], csv + QStringLiteral(": … and 81 more notes on skipped or changed rows"));
        QCOMPARE(lines[21],
                 QStringLiteral("channels imported: 0, rows skipped: 101 (100 outside the bands, 1 for other "
                                "reasons)"));
        QVERIFY(lines[22].startsWith(QStringLiteral("100 rows are outside the bands of the new image")));
        QVERIFY(QFile::exists(Path(QStringLiteral("many.dat"))));
    }

    void baseAndReplace() {
        const QString csv = Path(QStringLiteral("two.csv"));
        QVERIFY(Put(csv, "Location,Frequency\r\n2,440.5\r\n"));
        const QString base = Path(QStringLiteral("wide.dat"));
        const QString kept = Path(QStringLiteral("kept.dat"));
        QCOMPARE(
            Cli({QStringLiteral("import"), csv, QStringLiteral("--base"), base, QStringLiteral("-o"), kept})
                .exit,
            0);
        MemoryImage expected = wide.image;
        Channel two = Channel::Created(Freq::FromUnits(44050000));
        two.Store(expected, 2); // a new channel at 2, the others as they were
        QVERIFY(Load(kept) == expected);

        const QString replaced = Path(QStringLiteral("replaced.dat"));
        QCOMPARE(Cli({QStringLiteral("import"), csv, QStringLiteral("--base"), base,
                      QStringLiteral("--replace"), QStringLiteral("-o"), replaced})
                     .exit,
                 0);
        EraseChannel(expected, 1);
        EraseChannel(expected, 5);
        QVERIFY(Load(replaced) == expected);
    }

    // What is not a channel list: exit 1, the reason, and the output file untouched.
    void notAChannelList_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("message");
        QTest::newRow("data file") << Read(Path(QStringLiteral("wide.dat"))) << "binary data, not CSV text";
        QTest::newRow("no Frequency column")
            << QByteArray("Location,Name\n1,A\n") << "no Location and Frequency columns";
        QTest::newRow("unclosed quote") << QByteArray("Location,Frequency\n1,\"145\n") << "not CSV";
        QTest::newRow("empty") << QByteArray() << "no Location and Frequency columns";
    }
    void notAChannelList() {
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        const QString csv = Path(QStringLiteral("junk.csv"));
        QVERIFY(Put(csv, content));
        const QString out = Path(QStringLiteral("precious.dat"));
        QVERIFY(Put(out, "precious"));
        const test::CliRun run = Cli({QStringLiteral("import"), csv, QStringLiteral("-o"), out});
        QCOMPARE(run.exit, 1);
        QVERIFY2(run.err.startsWith(csv + QStringLiteral(": ")) && run.err.contains(message),
                 qPrintable(run.err));
        QCOMPARE(Read(out), QByteArray("precious"));
    }

    void failuresOfTheFiles() {
        const QString out = Path(QStringLiteral("none.dat"));
        const test::CliRun missing =
            Cli({QStringLiteral("import"), Path(QStringLiteral("missing.csv")), QStringLiteral("-o"), out});
        QCOMPARE(missing.exit, 1);
        QVERIFY(missing.err.contains(QStringLiteral("missing.csv")));
        const QString csv = Path(QStringLiteral("ok.csv"));
        QVERIFY(Put(csv, "Location,Frequency\n1,145.5\n"));
        const test::CliRun badBase =
            Cli({QStringLiteral("import"), csv, QStringLiteral("--base"), csv, QStringLiteral("-o"), out});
        QCOMPARE(badBase.exit, 1);
        QCOMPARE(badBase.err.trimmed(), csv + QStringLiteral(": Invalid File Type!"));
        const test::CliRun badExport =
            Cli({QStringLiteral("export"), csv, QStringLiteral("-o"), Path(QStringLiteral("x.csv"))});
        QCOMPARE(badExport.exit, 1);
        QVERIFY(!QFile::exists(out));
        QVERIFY(!QFile::exists(Path(QStringLiteral("x.csv"))));
    }
};

QTEST_GUILESS_MAIN(TestCliCsv)
#include "test_cli_csv.moc"
