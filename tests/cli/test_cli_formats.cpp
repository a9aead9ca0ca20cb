// The configuration text commands of the command-line tool: export and import.

#include "core/datafile/data_file.h"
#include "support/cli_run.h"
#include "support/default_image.h"

#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

using namespace velor;

// Qt Test fixture that runs the command-line tool as a separate process; every input, output and
// config path lives in one temporary folder that exists for as long as the fixture does, so data
// rows and test functions share it and may see each other's files.
class TestCliFormats : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

    using Run = test::CliText;
    Run Cli(const QStringList &args) {
        // Each run points the tool at a folder named config inside the temporary folder, so the
        // tests never read or write the user's real configuration.
        return test::RunCliText(args, {dir.filePath(QStringLiteral("config")), {}, {}, 30000, {}});
    }
    QString Path(const QString &name) const { return dir.filePath(name); }
    // A file that cannot be opened reads as an empty array, so a missing output and an empty one
    // look alike to the checks.
    static QByteArray Read(const QString &path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The file is opened WriteOnly, which cuts any old content; a failing QVERIFY here returns
    // only from this helper, though the test is still marked failed.
    static void Put(const QString &path, const QByteArray &bytes) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // A data file of `image` at `name`.
    QString DataFile(const QString &name, const MemoryImage &image) {
        // The image is encoded in memory and then written, so the tool sees the same data-file
        // form the library loads.
        const QString path = Path(name);
        Put(path, EncodeDataFile(image));
        return path;
    }

private slots:
    // Every test starts the tool found through this variable, so the run stops at once when it is
    // unset.
    void initTestCase() { QVERIFY(!qEnvironmentVariable("VELOR_CLI").isEmpty()); }

    // export then import rebuilds the same image, for the default image and for random ones, with either
    // extension.
    void exportImportIsExact() {
        // A fixed seed makes the random images the same on every run, so a failure can be
        // repeated.
        QRandomGenerator random(17);
        for (int i = 0; i < 4; ++i) {
            MemoryImage image = test::DefaultImage();
            // Pass 0 keeps the default image; passes 1 to 3 overwrite every byte with a random
            // value.
            if (i > 0)
                for (uint8_t &b : image.bytes)
                    b = static_cast<uint8_t>(random.bounded(256));
            const QString dat = DataFile(QStringLiteral("in%1.dat").arg(i), image);
            // Odd passes use .yml and even passes use upper-case .YAML, for example pass 0 gives
            // config0.YAML and pass 1 gives config1.yml.
            const QString text =
                Path(i % 2 ? QStringLiteral("config%1.yml").arg(i) : QStringLiteral("config%1.YAML").arg(i));
            const Run exported = Cli({QStringLiteral("export"), dat, QStringLiteral("-o"), text});
            QCOMPARE(exported.exit, 0);
            QVERIFY(Read(text).startsWith("# VELOR-T3 configuration"));
            const QString back = Path(QStringLiteral("back%1.dat").arg(i));
            const Run imported = Cli({QStringLiteral("import"), text, QStringLiteral("-o"), back});
            QVERIFY2(imported.exit == 0, qPrintable(imported.err));
            const LoadResult loaded = LoadDataFile(back);
            QCOMPARE(loaded.outcome, LoadOutcome::Ok);
            // Comparing the whole image checks that every byte, random ones included, survives the
            // round trip.
            QVERIFY(loaded.image == image);
        }
    }

    // A refused text names the file, line and key path; nothing is written, an existing file stays.
    void refusedTextWritesNothing_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("out of range")
            << QByteArray("velor_t3_config: 1\noptions:\n  squelch_a: 16\n")
            << "bad.yaml:3: options.squelch_a: expected a whole number from 0 to 15";
        QTest::newRow("unknown key") << QByteArray("channels:\n  - number: 1\n    rx: 145\n    colour: red\n")
                                     << "bad.yaml:4: channels[0].colour: unknown key";
        QTest::newRow("syntax") << QByteArray("stun: {tx: true\n") << "bad.yaml:2: ";
        // The explicit length keeps the bytes after the embedded zero byte, which the plain char
        // pointer constructor would drop; only the file name is checked here.
        QTest::newRow("binary junk") << QByteArray("\x01\x02\xFF\xFE: [\x00\x7F", 10) << "bad.yaml";
    }
    void refusedTextWritesNothing() {
        QFETCH(QByteArray, text);
        QFETCH(QString, message);
        const QString source = Path(QStringLiteral("bad.yaml"));
        Put(source, text);
        const QString target = Path(QStringLiteral("kept.dat"));
        // The target is filled first and the fresh path removed, so a file left by an earlier data
        // row cannot pass for one the tool wrote.
        Put(target, "old content");
        const QString fresh = Path(QStringLiteral("fresh.dat"));
        QFile::remove(fresh);
        for (const QString &out : {target, fresh}) {
            const Run r = Cli({QStringLiteral("import"), source, QStringLiteral("-o"), out});
            // Refused content exits with 1, unlike the usage errors below, which exit with 2.
            QCOMPARE(r.exit, 1);
            QVERIFY2(r.err.contains(message), qPrintable(r.err));
        }
        QCOMPARE(Read(target), QByteArray("old content"));
        QVERIFY(!QFile::exists(fresh));
    }

    // Extensions that name no text format and missing arguments are usage errors.
    void usageErrors_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("message");
        const QString dat = QStringLiteral("in.dat");
        QTest::newRow("export to .txt")
            << QStringList{QStringLiteral("export"), dat, QStringLiteral("-o"), QStringLiteral("out.txt")}
            << "unknown text format";
        QTest::newRow("import from .txt") << QStringList{QStringLiteral("import"), QStringLiteral("c.txt"),
                                                         QStringLiteral("-o"), QStringLiteral("out.dat")}
                                          << "unknown text format";
        QTest::newRow("export without -o") << QStringList{QStringLiteral("export"), dat} << "usage:";
        QTest::newRow("import without file")
            << QStringList{QStringLiteral("import"), QStringLiteral("-o"), QStringLiteral("out.dat")}
            << "usage:";
        QTest::newRow("export with two files")
            << QStringList{QStringLiteral("export"), dat, dat, QStringLiteral("-o"), QStringLiteral("c.yaml")}
            << "usage:";
    }
    void usageErrors() {
        QFETCH(QStringList, args);
        QFETCH(QString, message);
        // The arguments use relative names, so the working folder is moved into the temporary
        // folder and the checks look for the outputs there.
        QDir::setCurrent(dir.path());
        // The input exists, so each failure comes from the arguments and not from a missing file.
        DataFile(QStringLiteral("in.dat"), test::DefaultImage());
        const Run r = Cli(args);
        QCOMPARE(r.exit, 2);
        QVERIFY2(r.err.contains(message), qPrintable(r.err));
        QVERIFY(!QFile::exists(Path(QStringLiteral("out.txt"))));
        QVERIFY(!QFile::exists(Path(QStringLiteral("out.dat"))));
    }

    void failures() {
        const Run missing = Cli({QStringLiteral("export"), Path(QStringLiteral("none.dat")),
                                 QStringLiteral("-o"), Path(QStringLiteral("c.yaml"))});
        QCOMPARE(missing.exit, 1);
        // A failed export must not leave even an empty output behind.
        QVERIFY(!QFile::exists(Path(QStringLiteral("c.yaml"))));
        const Run noText = Cli({QStringLiteral("import"), Path(QStringLiteral("none.yaml")),
                                QStringLiteral("-o"), Path(QStringLiteral("c.dat"))});
        QCOMPARE(noText.exit, 1);
        QVERIFY(noText.err.contains(QStringLiteral("none.yaml")));
        QVERIFY(!QFile::exists(Path(QStringLiteral("c.dat"))));
    }

    // Band limits that are not valid and channels outside the bands are written byte for byte, and
    // named on stderr with the file, the line and the key path; the import succeeds.
    void outOfBandValuesAreTakenWithWarnings() {
        const QString source = Path(QStringLiteral("odd.yaml"));
        // The lower limit is above the upper one, and every channel at 400 MHz lies outside the
        // band, giving 1 + 30 = 31 warnings.
        QByteArray text = "model:\n  band_a: {lower: 150, upper: 140}\nchannels:\n";
        for (int c = 1; c <= 30; ++c)
            text += "  - {number: " + QByteArray::number(c) + ", rx: 400}\n";
        Put(source, text);
        const QString out = Path(QStringLiteral("odd.dat"));
        const Run r = Cli({QStringLiteral("import"), source, QStringLiteral("-o"), out});
        QCOMPARE(r.exit, 0);
        const QStringList lines = r.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // Only 20 warnings are printed and one summary line follows: 31 - 20 = 11 more.
        QCOMPARE(lines.size(), 21); // 20 warnings, then how many more
        QCOMPARE(lines[0],
                 source + QStringLiteral(":2: model.band_a: warning: invalid band limits (lower 150 MHz, "
                                         "upper 140 MHz): the radio falls back to 144-146 MHz"));
        QCOMPARE(lines[1], source + QStringLiteral(":4: channels[0].rx: warning: channel 1: 400.00000 MHz is "
                                                   "outside 144–146 MHz; kept as given"));
        QCOMPARE(lines[20], source + QStringLiteral(": … and 11 more warnings"));
        const LoadResult loaded = LoadDataFile(out);
        QCOMPARE(loaded.outcome, LoadOutcome::Ok);
        // The band limits are stored as the text gave them, not replaced by the 144-146 MHz
        // fallback the warning names.
        QCOMPARE(loaded.image.Slice(0x0C48, 4).toHex(), QByteArray("15001400"));
        QCOMPARE(loaded.image.Slice(0x01D0, 4).toHex(), QByteArray("40000000")); // channel 30
    }

    void helpListsTheCommands() {
        const Run r = Cli({QStringLiteral("--help")});
        QCOMPARE(r.exit, 0);
        QVERIFY(r.out.contains(QStringLiteral("export FILE -o CONFIG.yaml")));
        QVERIFY(r.out.contains(QStringLiteral("import CONFIG.yaml -o FILE")));
        // Help for a single command also succeeds.
        QCOMPARE(Cli({QStringLiteral("import"), QStringLiteral("--help")}).exit, 0);
    }
};

QTEST_GUILESS_MAIN(TestCliFormats)
#include "test_cli_formats.moc"
