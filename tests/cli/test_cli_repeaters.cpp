// A repeater directory through the command-line tool: what it imports where, what it says on stderr
// about what it left out, the exit status, files that are not a directory, and the option checks.
#include "core/codeplug/channel.h"
#include "core/datafile/data_file.h"
#include "core/formats/repeater_directory.h"
#include "support/cli_run.h"
#include "support/repeater_fixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace velor;

namespace {
// Three repeaters on the air inside 144-146 MHz, in file order A, B, C.
const char kThree[] = R"({"count": 3, "results": [
  {"Frequency": "145.21", "Input Freq": "144.61", "PL": "100.0", "Callsign": "A", "Operational Status": "On-air"},
  {"Frequency": "145.23", "Input Freq": "144.63", "PL": "", "Callsign": "B", "Operational Status": "On-air"},
  {"Frequency": "145.25", "Input Freq": "144.65", "PL": "D023", "Callsign": "C", "Operational Status": "On-air"}
]})";

BandLimits WideBands() {
    BandLimits bands;
    bands.lower = {136, 400};
    bands.upper = {174, 480};
    return bands;
}
} // namespace

class TestCliRepeaters : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

    QString Path(const QString &name) const { return dir.filePath(name); }
    test::CliRun Cli(const QStringList &args) const {
        return test::RunCli(args, {dir.filePath(QStringLiteral("config")), {}, dir.path(), 30000, {}});
    }
    static bool Put(const QString &path, const QByteArray &bytes) {
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
    }
    static QByteArray Read(const QString &path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static MemoryImage Load(const QString &path) {
        const LoadResult r = LoadDataFile(path);
        return r.outcome == LoadOutcome::Ok ? r.image : MemoryImage{};
    }
    // A 144-146 MHz image with channels 1 to `used` in use, on frequencies no repeater uses, and
    // channel `same` holding repeater B of kThree.
    QString Base(const QString &name, int used, int same = 0) const {
        Codeplug plug;
        NewImage(plug);
        for (int c = 1; c <= used; ++c)
            Channel::Created(Freq::FromUnits(14400000 + 2500 * uint32_t(c))).Store(plug.image, c);
        if (same > 0) {
            const RepeaterDirectory three = ReadRepeaterDirectory(kThree);
            Channel b = *RepeaterChannel(three.entries[1], plug.bands);
            b.name = ChannelNameFromText(QStringLiteral("MINE  "));
            b.Store(plug.image, same);
        }
        const QString path = Path(name);
        return SaveDataFile(path, plug.image).ok ? path : QString();
    }

private slots:
    void initTestCase() {
        QVERIFY(!qEnvironmentVariable("VELOR_CLI").isEmpty());
        QVERIFY(Put(Path(QStringLiteral("boston.json")), test::kRepeaterDirectoryJson));
        QVERIFY(Put(Path(QStringLiteral("three.json")), kThree));
    }

    // The fixture near Boston: the four that match go into channels 1-4 nearest first; the one outside
    // the bands and the one with a tone the radio lacks are named, every reason counted, exit 3.
    void importsNearestFirst() {
        const QString json = Path(QStringLiteral("boston.json"));
        const QString out = Path(QStringLiteral("boston.dat"));
        const test::CliRun run =
            Cli({QStringLiteral("import"), json, QStringLiteral("--band-a"), QStringLiteral("136-174"),
                 QStringLiteral("--band-b=400-480"), QStringLiteral("--near"),
                 QStringLiteral("42.3601,-71.0589"), QStringLiteral("--radius"), QStringLiteral("50"),
                 QStringLiteral("--open-only"), QStringLiteral("-o"), out});
        QCOMPARE(run.exit, 3);
        QCOMPARE(run.err,
                 json +
                     QStringLiteral(": entry 6 (W1FFF): left out: output 224.94000 MHz is outside 136–174 / "
                                    "400–480 MHz\n") +
                     json +
                     QStringLiteral(": entry 10 (W1JJJ): left out: PL 'D999' is not a tone the radio has\n"
                                    "entries: 15, matched: 4, imported: 4 (channels 1–4)\n"
                                    "left out: 2 not on the air, 1 not open, 1 without analog FM, 1 "
                                    "without a position, 3 farther than 50 km, 1 outside the bands, 1 "
                                    "that cannot be stored, 1 not a repeater\n"
                                    "1 entry is outside the bands given (136–174 / 400–480 MHz): give "
                                    "the radio's bands with --band-a R --band-b R (R: 144-146, 136-174, "
                                    "430-440 or 400-480), or a data file read from the radio with --base "
                                    "FILE.\n"));
        QVERIFY(run.out.isEmpty());
        const RepeaterDirectory fixture = ReadRepeaterDirectory(test::kRepeaterDirectoryJson);
        const MemoryImage got = Load(out);
        const int nearestFirst[] = {1, 2, 5, 11}; // entry numbers, 0, 4.4, 19.4 and 31 km away
        for (int c = 1; c <= 4; ++c) {
            const RepeaterEntry &e = fixture.entries[nearestFirst[c - 1] - 1];
            QCOMPARE(Channel::Load(got, c), *RepeaterChannel(e, WideBands()));
        }
        QVERIFY(!Channel::Load(got, 5).inUse);
        QCOMPARE(Channel::Load(got, 2).NameText(), QStringLiteral("W1BBB "));
    }

    // Into a base: the free channels from --at on, a repeater the base already holds skipped and named,
    // --limit leaving the rest out; everything else of the base kept. Exit 0.
    void importsIntoTheBase() {
        const QString base = Base(QStringLiteral("base.dat"), 1, 2);
        const QString json = Path(QStringLiteral("three.json"));
        const QString out = Path(QStringLiteral("three.dat"));
        const test::CliRun run = Cli({QStringLiteral("import"), json, QStringLiteral("--base"), base,
                                      QStringLiteral("--at"), QStringLiteral("2"), QStringLiteral("--limit"),
                                      QStringLiteral("1"), QStringLiteral("-o"), out});
        QCOMPARE(run.exit, 0);
        QCOMPARE(run.err, json + QStringLiteral(": entry 2 (B): skipped: the same as channel 2\n"
                                                "entries: 3, matched: 3, imported: 1 (channel 3), same as a "
                                                "channel: 1\n"
                                                "left out: 1 beyond --limit\n"));
        const MemoryImage before = Load(base), got = Load(out);
        QCOMPARE(Channel::Load(got, 3).NameText(), QStringLiteral("A     "));
        MemoryImage rest = got;
        Channel{}.Store(rest, 3);
        QVERIFY(rest == before);
    }

    // When the free channels run out, the rest are named and counted; the file is written, exit 3.
    void reportsWhatDidNotFit() {
        const QString base = Base(QStringLiteral("full.dat"), 127);
        const QString json = Path(QStringLiteral("three.json"));
        const QString out = Path(QStringLiteral("full-out.dat"));
        const test::CliRun run =
            Cli({QStringLiteral("import"), json, QStringLiteral("--base"), base, QStringLiteral("-o"), out});
        QCOMPARE(run.exit, 3);
        QCOMPARE(run.err,
                 json + QStringLiteral(": entry 2 (B): did not fit: no free channel left\n") + json +
                     QStringLiteral(": entry 3 (C): did not fit: no free channel left\n"
                                    "entries: 3, matched: 3, imported: 1 (channel 128), did not fit: "
                                    "2\n"));
        QCOMPARE(Channel::Load(Load(out), 128).NameText(), QStringLiteral("A     "));
    }

    // A channel CSV given with a directory option is a list of repeaters: its rows fill free channels in
    // order, whatever their Location.
    void readsChannelCsvAsRepeaters() {
        const QString csv = Path(QStringLiteral("list.csv"));
        QVERIFY(Put(csv, "Location,Name,Frequency,Duplex,Offset,Comment\n"
                         "1,GB3AA,145.6,-,0.6,Hill\n"
                         "1,GB3BB,433.05,+,1.6,Town\n"));
        const QString out = Path(QStringLiteral("list.dat"));
        const test::CliRun run =
            Cli({QStringLiteral("import"), csv, QStringLiteral("--band-b"), QStringLiteral("430-440"),
                 QStringLiteral("--at"), QStringLiteral("10"), QStringLiteral("-o"), out});
        QCOMPARE(run.exit, 0);
        QCOMPARE(run.err, QStringLiteral("entries: 2, matched: 2, imported: 2 (channels 10–11)\n"));
        const MemoryImage got = Load(out);
        QCOMPARE(Channel::Load(got, 10).NameText(), QStringLiteral("GB3AA "));
        QCOMPARE(Channel::Load(got, 10).tx, Freq::FromUnits(14500000));
        QCOMPARE(Channel::Load(got, 11).tx, Freq::FromUnits(43465000));
        QVERIFY(!Channel::Load(got, 1).inUse);
    }

    // A file that is not a directory is refused with the reason; nothing is written, an old output
    // stays as it was.
    void refusesMalformedFiles_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("message");
        QTest::newRow("JSON cut short")
            << QByteArray("{\"count\": 1,\n \"results\": [{\"Freq") << QStringLiteral("bad.json:2:");
        QTest::newRow("JSON without results")
            << QByteArray("{\"count\": 0}") << QStringLiteral("bad.json: JSON, but not a repeater directory");
        QTest::newRow("empty") << QByteArray("\n")
                               << QStringLiteral("bad.json: empty: not a repeater directory");
        QTest::newRow("not JSON, not CSV")
            << QByteArray("146.94 W1AAA\n")
            << QStringLiteral(
                   "bad.json: not a repeater directory: neither the directory's JSON nor a channel CSV");
    }
    void refusesMalformedFiles() {
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        const QString bad = Path(QStringLiteral("bad.json"));
        QVERIFY(Put(bad, content));
        const QString out = Path(QStringLiteral("kept.dat"));
        QVERIFY(Put(out, "old content"));
        const test::CliRun run = Cli({QStringLiteral("import"), bad, QStringLiteral("-o"), out});
        QCOMPARE(run.exit, 1);
        QVERIFY2(run.err.startsWith(dir.path() + QLatin1Char('/') + message), qPrintable(run.err));
        QCOMPARE(run.err.count(QLatin1Char('\n')), 1);
        QCOMPARE(Read(out), QByteArray("old content"));
    }

    void optionsAreChecked_data() {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("reason");
        const auto row = [](const char *tag, const QStringList &options, const char *reason) {
            QTest::newRow(tag) << options << QString::fromUtf8(reason);
        };
        row("radius without near", {"--radius", "10"}, "--radius needs --near");
        row("near not a place", {"--near", "Boston"}, "--near is LAT,LON in decimal degrees");
        row("near out of range", {"--near", "42,-190"}, "--near is LAT,LON");
        row("radius zero", {"--near", "FN42", "--radius", "0"}, "--radius is a number of km above 0");
        row("radius not a number", {"--near", "FN42", "--radius", "far"}, "--radius is a number of km");
        row("limit zero", {"--limit", "0"}, "--limit is a number of repeaters from 1 on");
        row("at 0", {"--at", "0"}, "--at is a channel number 1-128");
        row("at 129", {"--at=129"}, "--at is a channel number 1-128");
        row("replace", {"--replace"}, "--replace is for a channel list");
        row("bands and base", {"--base", "x.dat", "--band-a", "136-174"},
            "--band-a and --band-b give the bands");
    }
    void optionsAreChecked() {
        QFETCH(QStringList, options);
        QFETCH(QString, reason);
        const QString out = Path(QStringLiteral("never.dat"));
        const test::CliRun run = Cli(QStringList{QStringLiteral("import"), Path(QStringLiteral("three.json")),
                                                 QStringLiteral("-o"), out} +
                                     options);
        QCOMPARE(run.exit, 2);
        QVERIFY2(run.err.startsWith(reason), qPrintable(run.err));
        QVERIFY(run.err.contains(QStringLiteral("velor-t3-cli import DIRECTORY.json")));
        QVERIFY(!QFile::exists(out));
        // The directory options mean nothing to a configuration text.
        const test::CliRun yaml =
            Cli({QStringLiteral("import"), Path(QStringLiteral("c.yaml")), QStringLiteral("--at"),
                 QStringLiteral("3"), QStringLiteral("-o"), out});
        QCOMPARE(yaml.exit, 2);
        QVERIFY2(
            yaml.err.startsWith(QStringLiteral("--near, --radius, --limit, --open-only and --at are for a "
                                               "repeater directory")),
            qPrintable(yaml.err));
    }
};

QTEST_GUILESS_MAIN(TestCliRepeaters)
#include "test_cli_repeaters.moc"
