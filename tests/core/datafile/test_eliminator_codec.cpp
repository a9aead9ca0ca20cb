#include "core/datafile/eliminator_codec.h"

#include <QRandomGenerator>
#include <QtTest>

using namespace velor;

namespace {
QByteArray Bytes(std::initializer_list<int> values) {
    QByteArray a;
    for (int v : values)
        a.append(static_cast<char>(v));
    return a;
}
} // namespace

class TestEliminatorCodec : public QObject {
    Q_OBJECT

private slots:
    void knownEncodings_data() {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QByteArray>("encoded");
        QTest::newRow("worked example")
            << Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                      0x01, 0x02})
            << Bytes({0x00, 0x00, 0x06, 0xFF, 0x00, 0x00, 0x0E, 0x7F, 0x7F, 0x01, 0x02, 0x01});
        QTest::newRow("two bytes: nothing pays off") << Bytes({0x01, 0x02}) << Bytes({0x01, 0x02, 0x00});
        QTest::newRow("empty input") << QByteArray() << Bytes({0x00});
        // Last bitmap covers only three positions; its low bits stay 0.
        QTest::newRow("short last bitmap")
            << Bytes({0x05, 0x05, 0x01, 0x05, 0x05, 0x05, 0x05, 0x05, 0x05, 0x05})
            << Bytes({0x00, 0x00, 0x06, 0x05, 0x00, 0x00, 0x09, 0x6F, 0x70, 0x01, 0x01});
    }
    void knownEncodings() {
        QFETCH(QByteArray, input);
        QFETCH(QByteArray, encoded);
        QByteArray data = input;
        EncodeData(data);
        QCOMPARE(data.toHex(' '), encoded.toHex(' '));
        QVERIFY(DecodeData(data));
        QCOMPARE(data, input);
    }

    void longLiteralRunsUseRunCodes() {
        // 134 literals with no fill close with 0xFF; a fill at group position 133 is coded 0xFE.
        QByteArray input;
        for (int i = 0; i < 134; ++i)
            input.append(static_cast<char>(i + 1));
        for (int i = 0; i < 133; ++i)
            input.append(static_cast<char>(0x80 + (i % 100)));
        input.append(static_cast<char>(0)); // the fill byte (unique count ties resolved below)
        input.append(QByteArray(300, '\0'));
        QByteArray data = input;
        QVERIFY(EncodePass(data));
        QCOMPARE(uint8_t(data[3]), uint8_t(0x00)); // fill byte 0x00
        QCOMPARE(uint8_t(data[7]), uint8_t(0xFF));
        QCOMPARE(uint8_t(data[8]), uint8_t(0xFE));
        auto decoded = DecodePass(data);
        QVERIFY(decoded);
        QCOMPARE(*decoded, input);
    }

    void frequentFillIsAcceptedEvenWhenLonger() {
        // 1100 fills each followed by 7 distinct-ish literals: every fill costs a code byte.
        QByteArray input;
        for (int i = 0; i < 1100; ++i) {
            for (int k = 0; k < 7; ++k)
                input.append(static_cast<char>(1 + (i * 7 + k) % 200));
            input.append(static_cast<char>(0xFE));
        }
        // Make 0xFE the most frequent value.
        QByteArray data = input;
        QVERIFY(EncodePass(data));
        QVERIFY(data.size() > input.size() + 1);
        QCOMPARE(*DecodePass(data), input);
    }

    void randomRoundTrips() {
        QRandomGenerator rng(20261216);
        for (int round = 0; round < 300; ++round) {
            const int length = int(rng.bounded(6000));
            QByteArray input(length, '\0');
            const int alphabet = 1 + int(rng.bounded(256));
            const int bias = int(rng.bounded(100));
            for (char &c : input)
                c = static_cast<char>(int(rng.bounded(100)) < bias ? 0xFF : int(rng.bounded(alphabet)));
            QByteArray data = input;
            EncodeData(data);
            QVERIFY(uint8_t(data.back()) <= kMaxPasses);
            QVERIFY(DecodeData(data));
            QCOMPARE(data, input);
        }
    }

    void codesMayRunIntoTheLiterals_data() {
        // A control block shorter than its codes: the decoder reads the next codes from the bytes that
        // follow it (the literals) as long as they lie inside the data.
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("decoded");
        QTest::newRow("second bitmap after the block")
            << Bytes({0x00, 0x00, 0x05, 0xFF, 0x00, 0x00, 0x0E, 0x7F, 0x7F, 0x01, 0x02, 0x01})
            << QByteArray(14, '\xFF') + Bytes({0x7F, 0x01, 0x02});
        QTest::newRow("run code that is also a literal")
            << Bytes({0x00, 0x00, 0x04, 0xAA, 0x00, 0x00, 0x01, 0x80, 0x41, 0x42, 0x43, 0x44, 0x45, 0x46,
                      0x47, 0x01})
            << Bytes({0x80, 0x41, 0x42, 0x43, 0x44, 0x45, 0x46, 0xAA, 0x47});
    }
    void codesMayRunIntoTheLiterals() {
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, decoded);
        QByteArray data = file;
        QVERIFY(DecodeData(data));
        QCOMPARE(data.toHex(' '), decoded.toHex(' '));
    }

    void hostileInputsNeverCrash() {
        // Headers pointing past the end, huge fill counts, zero codes, absurd pass counts.
        const QList<QByteArray> cases = {
            Bytes({0x01}),
            Bytes({0x00, 0x00, 0x04, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}),
            Bytes({0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x01, 0x7F, 0x01}),
            Bytes({0x00, 0x00, 0x05, 0xAA, 0xFF, 0xFF, 0xFF, 0x7F, 0xFF}),
            Bytes({0x00, 0x00, 0x02, 0xAA, 0x00, 0x00, 0x01, 0x01}),
            Bytes({0x00, 0x00, 0x05, 0xAA, 0x00, 0x00, 0x01, 0x00, 0x01}),
            // Codes that run past the control block and then past the end of the data.
            Bytes({0x00, 0x00, 0x05, 0xFF, 0x00, 0x00, 0x0F, 0x7F, 0x7F, 0x01}),
            Bytes({0x00, 0x00, 0x04, 0xAA, 0x00, 0x00, 0x01, 0x80, 0x41, 0x01}),
        };
        for (const QByteArray &c : cases) {
            QByteArray data = c;
            QVERIFY2(!DecodeData(data), c.toHex(' ').constData());
            QCOMPARE(data, c); // unchanged on failure
        }
    }

    void expansionStopsAtTheCap() {
        // 310000 all-fill bitmaps asking for 16 M fills: decoding stops at the cap instead of growing.
        const int codes = 310000;
        const int lc = 4 + codes;
        QByteArray bomb = Bytes({(lc >> 16) & 0xFF, (lc >> 8) & 0xFF, lc & 0xFF, 0xAA, 0xFF, 0xFF, 0xFF});
        bomb.append(QByteArray(codes, '\x7F'));
        QVERIFY(!DecodePass(bomb));
        bomb.append(static_cast<char>(200)); // and as a file claiming 200 passes
        QVERIFY(!DecodeData(bomb));
    }
};

QTEST_GUILESS_MAIN(TestEliminatorCodec)
#include "test_eliminator_codec.moc"
