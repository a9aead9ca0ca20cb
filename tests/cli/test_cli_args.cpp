// Every command of the command-line tool refuses missing, extra and bad arguments the same way: the
// reason and the command's usage line on stderr, nothing on stdout, exit 2, no file written and no
// port opened.
#include "support/cli_run.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace velor;

class TestCliArgs : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

    QString Path(const QString &name) const { return dir.filePath(name); }
    test::CliRun Cli(const QStringList &args) const {
        return test::RunCli(args, {dir.filePath(QStringLiteral("config")), {}, dir.path(), 30000, {}});
    }

private slots:
    void initTestCase() {
        QVERIFY(!qEnvironmentVariable("VELOR_CLI").isEmpty());
        // A real data file and a raw image, so that only the arguments can be wrong.
        QCOMPARE(Cli({QStringLiteral("new"), QStringLiteral("-o"), Path(QStringLiteral("in.dat"))}).exit, 0);
        QCOMPARE(Cli({QStringLiteral("decode"), Path(QStringLiteral("in.dat")), QStringLiteral("-o"),
                      Path(QStringLiteral("in.bin"))})
                     .exit,
                 0);
    }

    void badArgumentsGiveUsage_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("usage");  // the usage line printed
        QTest::addColumn<QString>("reason"); // what stderr says is wrong

        const QString dat = Path(QStringLiteral("in.dat"));
        const QString bin = Path(QStringLiteral("in.bin"));
        const QString out = Path(QStringLiteral("out"));
        // A port that does not exist: a transfer that started anyway would fail with exit 1, not 2.
        const QString port = Path(QStringLiteral("no-such-tty"));
        const QString general = QStringLiteral("velor-t3-cli COMMAND [options]");
        const auto row = [](const QByteArray &name, const QStringList &args, const QString &usage,
                            const QString &reason) {
            QTest::newRow(name.constData()) << args << usage << reason;
        };
        const QString o = QStringLiteral("-o");

        row("no command", {}, general, QString());
        row("unknown command", {QStringLiteral("frobnicate")}, general,
            QStringLiteral("unknown command 'frobnicate'"));
        row("unknown command with options", {QStringLiteral("--port"), port}, general,
            QStringLiteral("unknown command '--port'"));

        const QString newUsage = QStringLiteral("velor-t3-cli new [--band-a R] [--band-b R] -o FILE");
        row("new: no -o", {QStringLiteral("new")}, newUsage, QStringLiteral("missing option -o"));
        row("new: -o without value", {QStringLiteral("new"), o}, newUsage,
            QStringLiteral("Missing value after '-o'"));
        row("new: empty -o", {QStringLiteral("new"), o, QString()}, newUsage,
            QStringLiteral("option -o needs a value"));
        row("new: -o twice", {QStringLiteral("new"), o, out, QStringLiteral("--output"), out}, newUsage,
            QStringLiteral("given more than once"));
        row("new: extra argument", {QStringLiteral("new"), QStringLiteral("extra"), o, out}, newUsage,
            QStringLiteral("unexpected argument 'extra'"));
        row("new: unknown option", {QStringLiteral("new"), QStringLiteral("--bogus"), o, out}, newUsage,
            QStringLiteral("Unknown option 'bogus'"));
        row("new: bad band A",
            {QStringLiteral("new"), QStringLiteral("--band-a"), QStringLiteral("1-2"), o, out}, newUsage,
            QStringLiteral("band ranges are"));
        row("new: bad band B",
            {QStringLiteral("new"), QStringLiteral("--band-b"), QStringLiteral("144-174"), o, out}, newUsage,
            QStringLiteral("band ranges are"));
        row("new: empty band", {QStringLiteral("new"), QStringLiteral("--band-a="), o, out}, newUsage,
            QStringLiteral("option --band-a needs a value"));

        for (const QString &command : {QStringLiteral("encode"), QStringLiteral("decode")}) {
            const QString usage = command == QLatin1String("encode")
                                      ? QStringLiteral("velor-t3-cli encode IMAGE -o FILE")
                                      : QStringLiteral("velor-t3-cli decode FILE -o IMAGE");
            const QString input = command == QLatin1String("encode") ? bin : dat;
            const QByteArray tag = command.toLatin1();
            row(tag + ": nothing", {command}, usage, QStringLiteral("missing option -o"));
            row(tag + ": no input", {command, o, out}, usage, QStringLiteral("missing argument"));
            row(tag + ": no -o", {command, input}, usage, QStringLiteral("missing option -o"));
            row(tag + ": two inputs", {command, input, input, o, out}, usage,
                QStringLiteral("unexpected argument"));
            row(tag + ": unknown option", {command, input, o, out, QStringLiteral("--force")}, usage,
                QStringLiteral("Unknown option 'force'"));
            row(tag + ": -o twice", {command, input, o, out, o, out}, usage,
                QStringLiteral("option -o given more than once"));
            row(tag + ": -o without value", {command, input, o}, usage,
                QStringLiteral("Missing value after '-o'"));
        }

        for (const QString &command : {QStringLiteral("dump"), QStringLiteral("info")}) {
            const QString usage = QStringLiteral("velor-t3-cli %1 FILE").arg(command);
            const QByteArray tag = command.toLatin1();
            row(tag + ": no file", {command}, usage, QStringLiteral("missing argument"));
            row(tag + ": two files", {command, dat, dat}, usage, QStringLiteral("unexpected argument"));
            row(tag + ": has no -o", {command, dat, o, out}, usage, QStringLiteral("Unknown option 'o'"));
            row(tag + ": unknown option", {command, QStringLiteral("--all"), dat}, usage,
                QStringLiteral("Unknown option 'all'"));
        }

        const QString readUsage = QStringLiteral("velor-t3-cli read --port DEVICE -o FILE [--retries N]");
        const QString p = QStringLiteral("--port");
        const QString r = QStringLiteral("--retries");
        const QString read = QStringLiteral("read");
        row("read: nothing", {read}, readUsage, QString());
        row("read: no port", {read, o, out}, readUsage, QString());
        row("read: no -o", {read, p, port}, readUsage, QString());
        row("read: empty port", {read, QStringLiteral("--port="), o, out}, readUsage,
            QStringLiteral("option --port needs a value"));
        row("read: extra argument", {read, p, port, o, out, dat}, readUsage,
            QStringLiteral("unexpected argument"));
        row("read: retries not a number", {read, p, port, o, out, r, QStringLiteral("x")}, readUsage,
            QString());
        row("read: retries negative", {read, p, port, o, out, r, QStringLiteral("-1")}, readUsage, QString());
        row("read: retries too many", {read, p, port, o, out, r, QStringLiteral("1001")}, readUsage,
            QString());
        row("read: unknown option", {read, p, port, o, out, QStringLiteral("--baud"), QStringLiteral("9600")},
            readUsage, QStringLiteral("Unknown option 'baud'"));

        const QString writeUsage = QStringLiteral("velor-t3-cli write --port DEVICE FILE [--retries N]");
        const QString write = QStringLiteral("write");
        row("write: nothing", {write}, writeUsage, QString());
        row("write: no port", {write, dat}, writeUsage, QString());
        row("write: no file", {write, p, port}, writeUsage, QStringLiteral("missing argument"));
        row("write: unit without a name",
            {write, p, port, dat, QStringLiteral("--unit"), QStringLiteral("units.csv")}, writeUsage,
            QStringLiteral("--unit takes UNITS.csv:NAME"));
        row("write: two files", {write, p, port, dat, dat}, writeUsage,
            QStringLiteral("unexpected argument"));
        row("write: retries not a number", {write, p, port, dat, r, QStringLiteral("2x")}, writeUsage,
            QString());
        row("write: has no -o", {write, p, port, dat, o, out}, writeUsage,
            QStringLiteral("Unknown option 'o'"));

        row("write: --no-backup with a value", {write, p, port, dat, QStringLiteral("--no-backup=yes")},
            writeUsage, QStringLiteral("Unexpected value after '--no-backup'"));

        const QString verifyUsage = QStringLiteral("velor-t3-cli verify --port DEVICE FILE [--retries N]");
        const QString verify = QStringLiteral("verify");
        row("verify: nothing", {verify}, verifyUsage, QString());
        row("verify: no port", {verify, dat}, verifyUsage, QString());
        row("verify: no file", {verify, p, port}, verifyUsage, QStringLiteral("missing argument"));
        row("verify: two files", {verify, p, port, dat, dat}, verifyUsage,
            QStringLiteral("unexpected argument"));
        row("verify: empty port", {verify, QStringLiteral("--port="), dat}, verifyUsage,
            QStringLiteral("option --port needs a value"));
        row("verify: retries not a number", {verify, p, port, dat, r, QStringLiteral("x")}, verifyUsage,
            QString());
        row("verify: has no -o", {verify, p, port, dat, o, out}, verifyUsage,
            QStringLiteral("Unknown option 'o'"));
        row("verify: has no --no-backup", {verify, p, port, dat, QStringLiteral("--no-backup")}, verifyUsage,
            QStringLiteral("Unknown option 'no-backup'"));

        const QString csv = Path(QStringLiteral("in.csv"));
        const QString exportUsage =
            QStringLiteral("velor-t3-cli export FILE -o CONFIG.yaml|CHANNELS.csv [--format F]");
        const QString exp = QStringLiteral("export");
        row("export: nothing", {exp}, exportUsage, QStringLiteral("missing option -o"));
        row("export: no file", {exp, o, csv}, exportUsage, QStringLiteral("missing argument"));
        row("export: no -o", {exp, dat}, exportUsage, QStringLiteral("missing option -o"));
        row("export: two files", {exp, dat, dat, o, csv}, exportUsage, QStringLiteral("unexpected argument"));
        row("export: unknown format", {exp, dat, o, out}, exportUsage,
            QStringLiteral("unknown text format; the extension must be one of .yaml, .yml, .csv"));
        row("export: standard output without --format", {exp, dat, o, QStringLiteral("-")}, exportUsage,
            QStringLiteral("standard output needs --format yaml or csv"));
        row("export: bad --format",
            {exp, dat, o, QStringLiteral("-"), QStringLiteral("--format"), QStringLiteral("xml")},
            exportUsage, QStringLiteral("--format is yaml or csv"));
        row("export: has no --base", {exp, dat, QStringLiteral("--base"), dat, o, csv}, exportUsage,
            QStringLiteral("Unknown option 'base'"));

        const QString importUsage = QStringLiteral(
            "velor-t3-cli import CONFIG.yaml|CHANNELS.csv [--base FILE | --band-a R --band-b R] "
            "[--replace] -o FILE");
        const QString imp = QStringLiteral("import");
        const QString base = QStringLiteral("--base");
        row("import: nothing", {imp}, importUsage, QStringLiteral("missing option -o"));
        row("import: no list", {imp, o, out}, importUsage, QStringLiteral("missing argument"));
        row("import: no -o", {imp, csv}, importUsage, QStringLiteral("missing option -o"));
        row("import: two lists", {imp, csv, csv, o, out}, importUsage, QStringLiteral("unexpected argument"));
        row("import: not a text name", {imp, dat, o, out}, importUsage,
            QStringLiteral("unknown text format"));
        row("import: from standard input", {imp, QStringLiteral("-"), o, out}, importUsage,
            QStringLiteral("unknown text format"));
        row("import: --base with a configuration text", {imp, QStringLiteral("c.yaml"), base, dat, o, out},
            importUsage,
            QStringLiteral("--base, --band-a, --band-b and --replace are for a channel list (.csv)"));
        row("import: --replace with a configuration text",
            {imp, QStringLiteral("c.yml"), QStringLiteral("--replace"), o, out}, importUsage,
            QStringLiteral("are for a channel list (.csv)"));
        row("import: bands with a configuration text",
            {imp, QStringLiteral("c.yml"), QStringLiteral("--band-a=136-174"), o, out}, importUsage,
            QStringLiteral("are for a channel list (.csv)"));
        row("import: bands and --base",
            {imp, csv, base, dat, QStringLiteral("--band-b"), QStringLiteral("430-440"), o, out}, importUsage,
            QStringLiteral("with --base the base data file gives them"));
        row("import: a band the radio has not",
            {imp, csv, QStringLiteral("--band-a"), QStringLiteral("144-148"), o, out}, importUsage,
            QStringLiteral("band ranges are 144-146, 136-174, 430-440 or 400-480"));
        row("import: --base without value", {imp, csv, o, out, base}, importUsage,
            QStringLiteral("Missing value after '--base'"));
        row("import: empty --base", {imp, csv, QStringLiteral("--base="), o, out}, importUsage,
            QStringLiteral("option --base needs a value"));
        row("import: --base twice", {imp, csv, base, dat, base, dat, o, out}, importUsage,
            QStringLiteral("option --base given more than once"));
        row("import: --replace with a value", {imp, csv, QStringLiteral("--replace=yes"), o, out},
            importUsage, QStringLiteral("Unexpected value after '--replace'"));
    }
    void badArgumentsGiveUsage() {
        QFETCH(QStringList, args);
        QFETCH(QString, usage);
        QFETCH(QString, reason);
        const test::CliRun run = Cli(args);
        QCOMPARE(run.exit, 2);
        QVERIFY2(run.err.contains(QStringLiteral("usage: ") + usage), qPrintable(run.err));
        QVERIFY2(run.err.contains(reason), qPrintable(run.err));
        QVERIFY2(run.out.isEmpty(), run.out.constData());
        QVERIFY(!QFile::exists(Path(QStringLiteral("out"))));
        QVERIFY(!QFile::exists(Path(QStringLiteral("in.csv"))));
    }

    // --help of every command prints its usage on stdout and succeeds, so the usage lines above are
    // the ones a user sees when asking.
    void helpOfEveryCommand_data() {
        QTest::addColumn<QString>("command");
        for (const char *command :
             {"new", "encode", "decode", "dump", "info", "read", "write", "verify", "export", "import"})
            QTest::newRow(command) << QString::fromLatin1(command);
    }
    void helpOfEveryCommand() {
        QFETCH(QString, command);
        const test::CliRun run = Cli({command, QStringLiteral("--help")});
        QCOMPARE(run.exit, 0);
        QVERIFY2(run.out.contains("usage: velor-t3-cli " + command.toLatin1() + ' '), run.out.constData());
        QVERIFY(run.err.isEmpty());
    }

    // The tool's help names the user manual where it lies beside the program (installed, or the build's
    // copy), in English with the Chinese one beside it.
    void helpNamesTheManual() {
        const test::CliRun run = Cli({QStringLiteral("--help")});
        QCOMPARE(run.exit, 0);
        const QStringList lines = QString::fromUtf8(run.out).split(QLatin1Char('\n'));
        const qsizetype at = lines.indexOf(QRegularExpression(QStringLiteral("^The user manual.*:$")));
        QVERIFY2(at >= 0 && at + 1 < lines.size(), run.out.constData());
        const QString manual = lines.at(at + 1).trimmed();
        QVERIFY2(QDir::isAbsolutePath(manual) && manual.endsWith(QLatin1String("/manual.md")),
                 qPrintable(manual));
        for (const QString &name :
             {manual, QFileInfo(manual).dir().filePath(QStringLiteral("manual.zh_CN.md"))}) {
            QFile file(name);
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(name));
            QVERIFY2(file.readLine().startsWith("# "), qPrintable(name)); // a Markdown document's title
        }
    }
};

QTEST_GUILESS_MAIN(TestCliArgs)
#include "test_cli_args.moc"
