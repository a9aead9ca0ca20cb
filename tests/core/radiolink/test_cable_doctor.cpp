// The pieces of the cable doctor that need no line: the USB chip table, the port survey's words and
// the serial trace's lines and files.

#include "core/i18n/tr.h"
#include "core/radiolink/cable_doctor.h"
#include "core/radiolink/serial_trace.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace velor;

class TestCableDoctor : public QObject {
    Q_OBJECT

private slots:
    void chipTable_data() {
        QTest::addColumn<int>("vendor");
        QTest::addColumn<int>("product");
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("trouble");
        const auto row = [](const char *name, int v, int p, const char *family, const char *model,
                            ChipTrouble trouble = ChipTrouble::None) {
            QTest::newRow(name) << v << p << QString::fromLatin1(family) << QString::fromLatin1(model)
                                << int(trouble);
        };
        row("FT232R", 0x0403, 0x6001, "FTDI", "FT232R");
        row("FTDI with its ID erased", 0x0403, 0x0000, "FTDI", "FTDI", ChipTrouble::ProductIdErased);
        row("FTDI, unknown product", 0x0403, 0x1234, "FTDI", "FTDI");
        row("old PL2303", 0x067B, 0x2303, "PL2303", "PL2303 (HXA/XA/HXD/TA)", ChipTrouble::OldPl2303);
        row("PL2303GT", 0x067B, 0x23C3, "PL2303", "PL2303GT");
        row("CH340", 0x1A86, 0x7523, "CH340", "CH340");
        row("CH341", 0x1A86, 0x5523, "CH340", "CH341");
        row("CP2102", 0x10C4, 0xEA60, "CP210x", "CP2102/CP2104");
        row("unknown vendor", 0x2341, 0x0043, "", "");
    }
    void chipTable() {
        QFETCH(int, vendor);
        QFETCH(int, product);
        QFETCH(QString, family);
        QFETCH(QString, model);
        QFETCH(int, trouble);
        const UsbChip chip = ChipOf(vendor, product);
        QCOMPARE(chip.family, family);
        QCOMPARE(chip.model, model);
        QCOMPARE(int(chip.trouble), trouble);
        PortInfo port;
        port.vendorId = vendor;
        port.productId = product;
        QCOMPARE(BridgeChip(port), family); // the adapter test and the port labels see the same family
    }

    // A port that is listed but has no device file, chosen as the program's port.
    void surveyWords() {
        PortInfo port;
        port.device = QStringLiteral("/dev/ttyUSB-velor-none");
        port.description = QStringLiteral("FT232R USB UART");
        port.vendorId = 0x0403;
        port.productId = 0x0000;
        const FixedPortInfo ports({port});
        const MachineSurvey survey = SurveyPorts(ports, PortSelection{1, QString(), port.device});
        QCOMPARE(survey.ports.size(), 1);
        QVERIFY(survey.ports.front().chosen);
        QVERIFY(!SurveyClear(survey)); // the device file is missing
        for (const int l : {kEnglish, kChinese}) {
            const QStringList lines = LinesText(SurveyLines(survey), l);
            QCOMPARE(lines.first(), PortLabel(port) + Tr(l, "doctor-chosen-mark"));
            QVERIFY(lines.contains(QStringLiteral("  ") + Tr(l, "doctor-ftdi-erased")));
            QVERIFY(lines.contains(QStringLiteral("  ") + Tr(l, "doctor-missing")));
            QCOMPARE(lines.last(), Tr(l, "doctor-uses", {port.device}));
        }
    }

    void traceLines() {
        QCOMPARE(SerialTrace::ChunkText('>', QByteArrayView("R\x0F\xC0\x40", 4)),
                 QByteArray("> 52 0F C0 40  |R..@|"));
        QCOMPARE(SerialTrace::ChunkText('<', QByteArrayView("\x06", 1)), QByteArray("< 06  |.|"));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("t.txt"));
        {
            SerialTrace trace;
            QVERIFY(trace.Open(path, QStringLiteral("read"), QStringLiteral("/dev/ttyUSB0")));
            trace.Sent("GONLINE");
            trace.Mark(QStringLiteral("timeout: no reply within 2000 ms"));
            trace.Received(QByteArray("ZT-K47\x00\x01", 8));
        } // closed: everything reaches the file
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = f.readAll().split('\n');
        QCOMPARE(lines.size(), 6); // two header lines, three lines, the final newline
        QVERIFY(lines[0].contains("read on /dev/ttyUSB0"));
        QVERIFY(QRegularExpression(QStringLiteral("^ +\\d+\\.\\d{3} > 47 4F 4E 4C 49 4E 45  \\|GONLINE\\|$"))
                    .match(QString::fromLatin1(lines[2]))
                    .hasMatch());
        QVERIFY(lines[3].endsWith("-- timeout: no reply within 2000 ms"));
        QVERIFY(lines[4].endsWith("< 5A 54 2D 4B 34 37 00 01  |ZT-K47..|"));
    }

    // The newest traces are kept, the older ones go.
    void pruneKeepsTheNewest() {
        QTemporaryDir dir;
        for (int i = 0; i < 13; ++i) {
            QFile f(dir.filePath(
                QStringLiteral("trace-20250101-1200%1-000-read.txt").arg(i, 2, 10, QLatin1Char('0'))));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QFile other(dir.filePath(QStringLiteral("velor-t3.log")));
        QVERIFY(other.open(QIODevice::WriteOnly));
        PruneTraces(dir.path(), 10);
        const QStringList kept = TraceFiles(dir.path());
        QCOMPARE(kept.size(), 10);
        QVERIFY(kept.front().endsWith(QLatin1String("120012-000-read.txt")));
        QVERIFY(kept.back().endsWith(QLatin1String("120003-000-read.txt")));
        QVERIFY(QFile::exists(other.fileName()));
        // A new trace's name sorts after every older one.
        QVERIFY(QFileInfo(NewTracePath(dir.path(), QStringLiteral("doctor"))).fileName() >
                QFileInfo(kept.front()).fileName());
    }
};

QTEST_GUILESS_MAIN(TestCableDoctor)
#include "test_cable_doctor.moc"
