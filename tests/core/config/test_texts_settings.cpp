#include "core/config/settings.h"
#include "core/config/texts.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace velor;

namespace {
// Every text number the sources ask GetText for (see everyNumberExistsInBothLanguages).
QList<int> AskedNumbers() {
    static const QRegularExpression number(QStringLiteral("\\b1[0-7]\\d\\d\\b"));
    static const QRegularExpression subscript(QStringLiteral("^\\s*[^,]+,\\s*(\\w+)\\["));
    QList<int> found;
    const auto collect = [&found](const QString &text) {
        for (auto it = number.globalMatch(text); it.hasNext();) {
            const int n = it.next().captured().toInt();
            if (!found.contains(n))
                found << n;
        }
    };
    QDirIterator files(QStringLiteral(VELOR_SOURCE_DIR), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                       QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString source = QString::fromUtf8(file.readAll());
        for (qsizetype at = source.indexOf(QLatin1String("GetText(")); at >= 0;
             at = source.indexOf(QLatin1String("GetText("), at + 1)) {
            // The call's arguments, up to its closing parenthesis.
            const qsizetype open = at + 7;
            qsizetype close = open;
            for (int depth = 0; close < source.size(); ++close) {
                depth += source[close] == QLatin1Char('(') ? 1 : source[close] == QLatin1Char(')') ? -1 : 0;
                if (depth == 0)
                    break;
            }
            const QString arguments = source.mid(open + 1, close - open - 1);
            collect(arguments);
            // GetText(language, captions[i]): the numbers of that array's initialiser.
            const QRegularExpressionMatch indexed = subscript.match(arguments);
            if (!indexed.hasMatch())
                continue;
            const QRegularExpression initialiser(
                QRegularExpression::escape(indexed.captured(1)) +
                QStringLiteral("\\s*(\\[[^\\]]*\\])?\\s*=?\\s*\\{([^}]*)\\}"));
            for (auto it = initialiser.globalMatch(source); it.hasNext();)
                collect(it.next().captured(2));
        }
    }
    return found;
}
} // namespace

class TestTextsSettings : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    void everyNumberExistsInBothLanguages() {
        // The numbers the windows ask for, read from the program's sources: every number written in a
        // GetText call, and every number of an array whose entries a GetText call takes.
        const QList<int> asked = AskedNumbers();
        // The scan must see the calls it is meant to see: the OK button, the channel header, the numbers
        // of the tuning buttons' array and both numbers of a conditional argument.
        for (int anchor : {1102, 1239, 1031, 1046, 1652, 1653})
            QVERIFY2(asked.contains(anchor), qPrintable(QString::number(anchor)));
        for (int n : asked) {
            QVERIFY2(HasText(n) && HasText(n + 1000), qPrintable(QString::number(n)));
            QVERIFY(!GetText(0, n).isEmpty());
            QVERIFY(!GetText(1, n).isEmpty());
            QVERIFY(GetText(0, n) != GetText(1, n) || n == 1254 + 1000);
        }
        for (int n : TextNumbers()) {
            QVERIFY(n >= 1000 && n <= 2707);
            QVERIFY(HasText(n < 2000 ? n + 1000 : n - 1000));
        }
    }

    void unknownNumberAsserts() {
        // Run in a child process: asking for a number the table lacks stops the program.
        if (qEnvironmentVariableIsSet("VELOR_ASK_UNKNOWN_TEXT")) {
            GetText(0, 1800);
            return;
        }
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("VELOR_ASK_UNKNOWN_TEXT"), QStringLiteral("1"));
        env.insert(QStringLiteral("QTEST_DISABLE_STACK_DUMP"), QStringLiteral("1")); // no debugger run
        env.insert(QStringLiteral("QTEST_DISABLE_CORE_DUMP"), QStringLiteral("1"));
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels); // the test log goes to standard output
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("unknownNumberAsserts")});
        QVERIFY(child.waitForFinished(30000));
        QVERIFY(child.exitStatus() == QProcess::CrashExit || child.exitCode() != 0);
        QVERIFY(child.readAll().contains("ASSERT failure in GetText"));
    }

    void exactSpellings_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("text");
        QTest::newRow("trailing space") << 0 << 1337 << "Radio Information ";
        QTest::newRow("writting") << 0 << 1653 << "Now Writting !";
        QTest::newRow("lower-case warning") << 0 << 1642 << "warning";
        QTest::newRow("chinese retry") << 1 << 1607 << "检测连接。重试或取消？";
        QTest::newRow("chinese modified") << 1 << 1110 << "当前文件已被修改，是否现在保存？";
        QTest::newRow("menu caption") << 0 << 1016 << "&Read from Radio";
    }
    void exactSpellings() {
        QFETCH(int, language);
        QFETCH(int, number);
        QFETCH(QString, text);
        QCOMPARE(GetText(language, number), text);
    }

    void languageSetting_data() {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("language");
        QTest::newRow("absent") << QVariant() << 0;
        QTest::newRow("one") << QVariant(QStringLiteral("1")) << 1;
        QTest::newRow("zero") << QVariant(QStringLiteral("0")) << 0;
        QTest::newRow("empty") << QVariant(QString()) << 0;
        QTest::newRow("number 1") << QVariant(1) << 1;
        QTest::newRow("other") << QVariant(QStringLiteral("7")) << 0;
        QTest::newRow("cut at zero") << QVariant(QStringLiteral("1") + QChar(0) + QStringLiteral("0")) << 1;
    }
    void languageSetting() {
        QFETCH(QVariant, stored);
        QFETCH(int, language);
        const QString path = dir.filePath(QStringLiteral("%1.ini").arg(QTest::currentDataTag()));
        if (stored.isValid()) {
            QSettings raw(path, QSettings::IniFormat);
            raw.setValue(QStringLiteral("Language"), stored);
        }
        SettingsStore store(path);
        QCOMPARE(store.ReadLanguage(), language);
    }

    void roundTripAndPin() {
        const QString path = dir.filePath(QStringLiteral("store.ini"));
        {
            SettingsStore store(path);
            QVERIFY(store.WriteLanguage(1));
            QCOMPARE(store.ReadDefaultPin(), QStringLiteral("000000"));
            QVERIFY(store.Write(QStringLiteral("DefaultPin"), QStringLiteral("135790")));
        }
        SettingsStore again(path);
        QCOMPARE(again.ReadLanguage(), 1);
        QCOMPARE(again.Read(QStringLiteral("Language")), QStringLiteral("1"));
        QCOMPARE(again.ReadDefaultPin(), QStringLiteral("135790"));
        QVERIFY(again.Write(QStringLiteral("DefaultPin"), QStringLiteral("12345")));
        QCOMPARE(again.ReadDefaultPin(), QStringLiteral("000000"));
        QVERIFY(again.Write(QStringLiteral("Long"), QString(2000, QLatin1Char('x'))));
        QCOMPARE(again.Read(QStringLiteral("Long")), QString());
    }

    // A settings file grown past the limit is neither read nor written: the store starts with the
    // defaults, keeps this run's values in memory, and the file keeps its bytes. One at the limit is read.
    void oversizedFileIsLeftAlone_data() {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("ignored");
        QTest::newRow("at the limit") << kMaxSettingsFileSize << false;
        QTest::newRow("a byte over") << kMaxSettingsFileSize + 1 << true;
        QTest::newRow("150 MB") << qint64(150) * 1024 * 1024 << true;
    }
    void oversizedFileIsLeftAlone() {
        QFETCH(qint64, size);
        QFETCH(bool, ignored);
        const QString path = dir.filePath(QStringLiteral("big-%1.ini").arg(size));
        QByteArray content("[General]\nLanguage=1\nDefaultPin=135790\nRecentFiles=/a.dat\n");
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
            // Padded with comment lines up to the size (sparse beyond the first megabytes).
            const QByteArray comment = "; " + QByteArray(1021, 'x') + '\n';
            while (file.size() + comment.size() <= std::min<qint64>(size, 4 * 1024 * 1024))
                file.write(comment);
            QVERIFY(file.resize(size));
        }
        QCOMPARE(QFileInfo(path).size(), size);
        const QByteArray head = [&] {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? file.read(4096) : QByteArray();
        }();
        {
            SettingsStore store(path);
            QCOMPARE(store.IgnoredFile(), ignored ? QFileInfo(path).absoluteFilePath() : QString());
            QCOMPARE(store.ReadLanguage(), ignored ? 0 : 1);
            QCOMPARE(store.ReadDefaultPin(), ignored ? QStringLiteral("000000") : QStringLiteral("135790"));
            QCOMPARE(store.ReadRecentFiles().size(), ignored ? 0 : 1);
            if (!ignored)
                return;
            // This run's changes hold while it lasts.
            QVERIFY(store.WriteLanguage(1));
            QCOMPARE(store.ReadLanguage(), 1);
            store.AddRecentFile(QStringLiteral("/b.dat"));
            QCOMPARE(store.ReadRecentFiles(), QStringList{QStringLiteral("/b.dat")});
            store.ClearRecentFiles();
            QVERIFY(store.ReadRecentFiles().isEmpty());
        }
        QCOMPARE(QFileInfo(path).size(), size);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.read(4096), head);
    }

    // The default store's file is the one QSettings itself uses for the program.
    void defaultFileIsQSettingsOwn() {
        QStandardPaths::setTestModeEnabled(true);
        QCOMPARE(DefaultSettingsFile(),
                 QSettings(QStringLiteral("Zentar"), QStringLiteral("VELOR-T3")).fileName());
        QStandardPaths::setTestModeEnabled(false);
    }
};

QTEST_GUILESS_MAIN(TestTextsSettings)
#include "test_texts_settings.moc"
