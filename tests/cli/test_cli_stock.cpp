// Ready channel sets through the command-line tool: the list of sets, a set put into a new image or a
// base, what is left out and why, the exit status and the option checks.
#include "core/codeplug/channel.h"
#include "core/codeplug/channel_sets.h"
#include "core/datafile/data_file.h"
#include "support/cli_run.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace velor;

class TestCliStock : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

    QString Path(const QString &name) const { return dir.filePath(name); }
    test::CliRun Cli(const QStringList &args) const {
        return test::RunCli(args, {dir.filePath(QStringLiteral("config")), {}, dir.path(), 30000, {}});
    }
    static MemoryImage Load(const QString &path) {
        const LoadResult r = LoadDataFile(path);
        return r.outcome == LoadOutcome::Ok ? r.image : MemoryImage{};
    }

private slots:
    void listsTheSets() {
        const test::CliRun run =
            Cli({QStringLiteral("stock"), QStringLiteral("--plan"), QStringLiteral("r1")});
        QCOMPARE(run.exit, 0);
        const QStringList lines = QString::fromUtf8(run.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), int(ChannelSets().size()));
        QCOMPARE(lines[0], QStringLiteral("pmr446\tPMR446, licence-free in Europe, 16 channels"));
        QCOMPARE(lines.last(), QStringLiteral("calling\tCalling frequencies of the band plan, 2 channels"));
    }

    // Into the wide bands from channel 3 of a base holding channel 4: the set goes around it.
    void putsASetIntoFreeChannels() {
        const QString made = Path(QStringLiteral("wide.dat"));
        QCOMPARE(Cli({QStringLiteral("new"), QStringLiteral("--band-a"), QStringLiteral("136-174"),
                      QStringLiteral("--band-b"), QStringLiteral("400-480"), QStringLiteral("-o"), made})
                     .exit,
                 0);
        MemoryImage base = Load(made);
        const Channel mine = Channel::Created(Freq::FromUnits(14552000));
        mine.Store(base, 4);
        const QString basePath = Path(QStringLiteral("base.dat"));
        QVERIFY(SaveDataFile(basePath, base).ok);
        const QString out = Path(QStringLiteral("murs.dat"));
        const test::CliRun run =
            Cli({QStringLiteral("stock"), QStringLiteral("murs"), QStringLiteral("--base"), basePath,
                 QStringLiteral("--at"), QStringLiteral("3"), QStringLiteral("-o"), out});
        QCOMPARE(run.exit, 0);
        QCOMPARE(run.err, QStringLiteral("murs: 5 of 5 channels put in (channels 3–8)\n"));
        const MemoryImage got = Load(out);
        QCOMPARE(Channel::Load(got, 4), mine);
        const std::vector<StockChannel> murs = SetChannels(*FindChannelSet(u"murs"), BandPlan::None);
        const int where[] = {3, 5, 6, 7, 8};
        for (int i = 0; i < 5; ++i)
            QCOMPARE(Channel::Load(got, where[i]), StockToChannel(murs[size_t(i)]));
    }

    // Outside the bands of a new 144-146 MHz image: every channel named, the file written, exit 3.
    void leftOutChannelsAreNamed() {
        const QString out = Path(QStringLiteral("noaa.dat"));
        const test::CliRun run =
            Cli({QStringLiteral("stock"), QStringLiteral("noaa"), QStringLiteral("-o"), out});
        QCOMPARE(run.exit, 3);
        QVERIFY(
            run.err.startsWith(QStringLiteral("noaa: left out: WX1 (162.55 MHz) is outside 144–146 MHz\n")));
        QVERIFY(run.err.endsWith(QStringLiteral("noaa: 0 of 7 channels put in\n")));
        QVERIFY(!Channel::Load(Load(out), 1).inUse);
    }

    void optionsAreChecked_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("reason");
        QTest::newRow("unknown set") << QStringList{"stock", "cb", "-o", "x.dat"} << "unknown set 'cb'";
        QTest::newRow("--at") << QStringList{"stock", "murs", "--at", "129", "-o", "x.dat"}
                              << "--at is a channel number 1-128";
        QTest::newRow("--plan") << QStringList{"stock", "calling", "--plan", "eu", "-o", "x.dat"}
                                << "--plan is na, r1, r2, r3 or none";
        QTest::newRow("no plan") << QStringList{"stock", "calling", "--plan", "none", "-o", "x.dat"}
                                 << "needs a band plan";
        QTest::newRow("no output") << QStringList{"stock", "murs"} << "-o";
    }
    void optionsAreChecked() {
        QFETCH(QStringList, args);
        QFETCH(QString, reason);
        const test::CliRun run = Cli(args);
        QCOMPARE(run.exit, 2);
        QVERIFY2(run.err.contains(reason), qPrintable(run.err));
    }
};

QTEST_GUILESS_MAIN(TestCliStock)
#include "test_cli_stock.moc"
