// personalize and write --unit: one data file per unit with only its identity changed, a refused table
// that writes nothing (exit 1, every refusal with its line and column), usage errors (exit 2), and one
// unit written straight to the test radio.
#include "core/codeplug/options.h"
#include "core/datafile/data_file.h"
#include "core/fleet/units_table.h"
#include "support/cli_run.h"
#include "support/test_radio.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace velor;

class TestCliUnits : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    QString base;

    test::CliText Cli(const QStringList &args) {
        return test::RunCliText(
            args,
            {dir.filePath(QStringLiteral("config")), {}, {}, 30000, dir.filePath(QStringLiteral("data"))});
    }
    QString Path(const QString &name) const { return dir.filePath(name); }
    void Put(const QString &name, const QByteArray &bytes) {
        QFile f(Path(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

private slots:
    void initTestCase() {
        base = Path(QStringLiteral("base.dat"));
        QCOMPARE(Cli({QStringLiteral("new"), QStringLiteral("-o"), base}).exit, 0);
    }

    void personalizeWritesOneFilePerUnit() {
        Put(QStringLiteral("fleet.csv"), "unit,message,dtmf_id\r\nunit01,ONE,101\r\nunit02,TWO,\r\n");
        const QString out = Path(QStringLiteral("out"));
        const auto r = Cli({QStringLiteral("personalize"), base, QStringLiteral("--units"),
                            Path(QStringLiteral("fleet.csv")), QStringLiteral("--out-dir"), out});
        QCOMPARE(r.exit, 0);
        QCOMPARE(QDir(out).entryList(QDir::Files),
                 (QStringList{QStringLiteral("unit01.dat"), QStringLiteral("unit02.dat")}));
        const MemoryImage from = LoadDataFile(base).image;
        const UnitsTable table =
            ReadUnitsTable("unit,message,dtmf_id\r\nunit01,ONE,101\r\nunit02,TWO,\r\n", from);
        for (const Unit &u : table.units) {
            const LoadResult written = LoadDataFile(QDir(out).filePath(u.name + QStringLiteral(".dat")));
            QCOMPARE(written.outcome, LoadOutcome::Ok);
            QVERIFY(written.image == ApplyUnit(from, u).image);
        }
        QCOMPARE(Options::Load(LoadDataFile(QDir(out).filePath(QStringLiteral("unit02.dat"))).image)
                     .PowerOnMessageText(),
                 QStringLiteral("TWO"));
    }

    void refusedTableWritesNothing() {
        Put(QStringLiteral("bad.csv"), "unit,dtmf_id,message\r\nunit01,12,OK\r\nCON,123,TOO LONG!\r\n");
        const QString out = Path(QStringLiteral("refused"));
        const auto r = Cli({QStringLiteral("personalize"), base, QStringLiteral("--units"),
                            Path(QStringLiteral("bad.csv")), QStringLiteral("--out-dir"), out});
        QCOMPARE(r.exit, 1);
        QVERIFY(!QDir(out).exists());
        QVERIFY2(r.err.contains(QStringLiteral("line 2, column 2 (dtmf_id): a code of 3 to 8 characters")),
                 qPrintable(r.err));
        QVERIFY(
            r.err.contains(QStringLiteral("line 3, column 1 (unit): unit name 'CON' cannot be a file name")));
        QVERIFY(r.err.contains(QStringLiteral("line 3, column 3 (message): at most 7 characters")));
    }

    void usageErrors_data() {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("no units") << QStringList{QStringLiteral("personalize"), QStringLiteral("x.dat"),
                                                 QStringLiteral("--out-dir"), QStringLiteral("d")};
        QTest::newRow("no out-dir") << QStringList{QStringLiteral("personalize"), QStringLiteral("x.dat"),
                                                   QStringLiteral("--units"), QStringLiteral("u.csv")};
        QTest::newRow("no file") << QStringList{QStringLiteral("personalize"), QStringLiteral("--units"),
                                                QStringLiteral("u.csv"), QStringLiteral("--out-dir"),
                                                QStringLiteral("d")};
    }
    void usageErrors() {
        QFETCH(QStringList, args);
        QCOMPARE(Cli(args).exit, 2);
    }

    void writeOneUnitToTheRadio() {
        test::TestRadio radio;
        const QString dev = QString::fromStdString(radio.Device());
        Put(QStringLiteral("radios.csv"), "unit,message,ptt_bot\r\nvan1,VAN 1,V1\r\nvan2,VAN 2,V2\r\n");
        const QString units = Path(QStringLiteral("radios.csv"));
        QCOMPARE(Cli({QStringLiteral("write"), QStringLiteral("--port"), dev, base, QStringLiteral("--unit"),
                      units + QStringLiteral(":van2")})
                     .exit,
                 0);
        MemoryImage held;
        held.bytes = radio.Memory();
        QCOMPARE(Options::Load(held).PowerOnMessageText(), QStringLiteral("VAN 2"));
        QCOMPARE(Options::Load(held).BotCode(), QStringLiteral("V2"));
        // An unknown unit, and a bad argument: nothing goes to the radio.
        const int frames = int(radio.Frames().size());
        const auto unknown = Cli({QStringLiteral("write"), QStringLiteral("--port"), dev, base,
                                  QStringLiteral("--unit"), units + QStringLiteral(":van3")});
        QCOMPARE(unknown.exit, 1);
        QVERIFY(unknown.err.contains(QStringLiteral("no unit named 'van3'")));
        QCOMPARE(Cli({QStringLiteral("write"), QStringLiteral("--port"), dev, base, QStringLiteral("--unit"),
                      units})
                     .exit,
                 2);
        QCOMPARE(int(radio.Frames().size()), frames);
    }
};

QTEST_GUILESS_MAIN(TestCliUnits)
#include "test_cli_units.moc"
