#include "core/config/settings.h"
#include "core/config/texts.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

using namespace velor;

class TestTextsSettings : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    void everyNumberExistsInBothLanguages() {
        // The numbers the windows ask for.
        const int asked[] = {1031, 1032, 1046, 1048, 1049, 1051, 1100, 1101, 1102, 1103, 1105, 1110,
                             1200, 1202, 1206, 1211, 1212, 1213, 1216, 1222, 1226, 1233, 1239, 1245,
                             1247, 1253, 1254, 1255, 1309, 1310, 1317, 1318, 1334, 1337, 1409, 1414,
                             1415, 1430, 1431, 1432, 1436, 1439, 1441, 1442, 1443, 1447, 1451, 1454,
                             1455, 1456, 1503, 1504, 1532, 1533, 1602, 1603, 1607, 1608, 1609, 1633,
                             1642, 1644, 1646, 1650, 1652, 1653, 1656, 1676};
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
};

QTEST_GUILESS_MAIN(TestTextsSettings)
#include "test_texts_settings.moc"
