#include "core/codeplug/memory_image.h"
#include "core/codeplug/tone_tables.h"
#include "support/default_image.h"

#include <QtTest>

using namespace velor;

class TestMemoryImage : public QObject {
    Q_OBJECT

    static Codeplug StartUp() {
        Codeplug plug; // the image is all 0x00 before the first NewImage
        ResetBandLimits(plug);
        NewImage(plug);
        return plug;
    }

private slots:
    void startUpImageIsTheDefaultImage() {
        const Codeplug plug = StartUp();
        const MemoryImage expected = test::DefaultImage();
        for (int a = 0; a < kImageSize; ++a)
            QVERIFY2(plug.image[a] == expected[a], qPrintable(QStringLiteral("address %1").arg(a, 4, 16)));
        QVERIFY(!IsModified(plug));
    }

    void defaultPinComesFromTheSetting() {
        Codeplug plug;
        plug.defaultPin = QStringLiteral("824913");
        NewImage(plug);
        QCOMPARE(plug.image.Slice(0x0C70, 6), QByteArray("824913"));
        plug.defaultPin = QStringLiteral("12ab56"); // not six digits: the factory PIN
        NewImage(plug);
        QCOMPARE(plug.image.Slice(0x0C70, 6), QByteArray("000000"));
    }

    void modifiedFollowsTheSnapshot() {
        Codeplug plug = StartUp();
        plug.image[0x0123] = 0x42;
        QVERIFY(IsModified(plug));
        plug.image[0x0123] = 0xFF;
        QVERIFY(!IsModified(plug));
        plug.image[0x0FFF] = 0x00;
        TakeSnapshot(plug);
        QVERIFY(!IsModified(plug));
    }

    void bandModels_data() {
        QTest::addColumn<int>("lower");
        QTest::addColumn<int>("upper");
        QTest::addColumn<QByteArray>("limitBytes");
        QTest::addColumn<QByteArray>("record");
        QTest::newRow("144-146") << 144 << 146 << QByteArray("\x14\x40\x14\x60", 4)
                                 << QByteArray("\x14\x50\x25\x00", 4);
        QTest::newRow("136-174") << 136 << 174 << QByteArray("\x13\x60\x17\x40", 4)
                                 << QByteArray("\x15\x50\x25\x00", 4);
        QTest::newRow("430-440") << 430 << 440 << QByteArray("\x43\x00\x44\x00", 4)
                                 << QByteArray("\x43\x00\x25\x00", 4);
        QTest::newRow("400-480") << 400 << 480 << QByteArray("\x40\x00\x48\x00", 4)
                                 << QByteArray("\x44\x00\x25\x00", 4);
    }
    void bandModels() {
        QFETCH(int, lower);
        QFETCH(int, upper);
        QFETCH(QByteArray, limitBytes);
        QFETCH(QByteArray, record);
        Codeplug plug;
        plug.bands.lower = {static_cast<int16_t>(lower), 144};
        plug.bands.upper = {static_cast<int16_t>(upper), 146};
        NewImage(plug);
        QCOMPARE(plug.image.Slice(0x0C48, 4), limitBytes);
        QCOMPARE(plug.image.Slice(0x0C4C, 4), QByteArray("\x14\x40\x14\x60", 4));
        QCOMPARE(plug.image.Slice(0x0C00, 4), record);                            // VFO A from band A
        QCOMPARE(plug.image.Slice(0x0C10, 4), QByteArray("\x14\x50\x25\x00", 4)); // VFO B from band B
        QCOMPARE(plug.image.Slice(0x0CF0, 8), record + record);                   // call channel from band A
        // Loading the limits back gives the same model.
        plug.bands = BandLimits{};
        LoadBandLimits(plug);
        QCOMPARE(int(plug.bands.lower[0]), lower);
        QCOMPARE(int(plug.bands.upper[0]), upper);
    }

    void invalidLimitsResetBothBands_data() {
        QTest::addColumn<QByteArray>("limits");
        QTest::newRow("erased") << QByteArray(8, '\xFF');
        QTest::newRow("A lower above upper") << QByteArray("\x14\x60\x14\x40\x43\x00\x44\x00", 8);
        QTest::newRow("B equal") << QByteArray("\x43\x00\x44\x00\x43\x00\x43\x00", 8);
        QTest::newRow("hex digit in first byte") << QByteArray("\x1A\x40\x14\x60\x14\x40\x14\x60", 8);
    }
    void invalidLimitsResetBothBands() {
        QFETCH(QByteArray, limits);
        Codeplug plug;
        plug.bands.lower = {430, 400};
        plug.bands.upper = {440, 480};
        NewImage(plug);
        plug.image.Write(0x0C48, reinterpret_cast<const uint8_t *>(limits.constData()), 8);
        TakeSnapshot(plug);
        LoadBandLimits(plug);
        QCOMPARE(plug.bands, BandLimits{});
        QCOMPARE(plug.image.Slice(0x0C48, 8), QByteArray("\x14\x40\x14\x60\x14\x40\x14\x60", 8));
        QVERIFY(IsModified(plug)); // the model row was rewritten after the snapshot
    }

    void loadIgnoresLowNibbleOfSecondByte() {
        Codeplug plug;
        plug.image.Write(0x0C48, {0x13, 0x7F, 0x17, 0x40, 0x43, 0x05, 0x44, 0x00});
        LoadBandLimits(plug);
        QCOMPARE(int(plug.bands.lower[0]), 137);
        QCOMPARE(int(plug.bands.lower[1]), 430);
    }

    void newImageKeepsTheRadiosByteAt0C46() {
        Codeplug plug = StartUp();
        plug.image.Fill(0x5A);
        plug.image[0x0C46] = 0x07;
        NewImage(plug);
        QCOMPARE(int(plug.image[0x0C46]), 0x07);
        MemoryImage expected = test::DefaultImage();
        expected[0x0C46] = 0x07;
        QVERIFY(plug.image == expected);
    }

    void toneNames() {
        const QStringList names = ToneNames(0);
        QCOMPARE(names.size(), 261);
        QCOMPARE(names[0], QStringLiteral("None"));
        QCOMPARE(names[1], QStringLiteral("67.0"));
        QCOMPARE(names[50], QStringLiteral("254.1"));
        QCOMPARE(names[51], QStringLiteral("D023N"));
        QCOMPARE(names[155], QStringLiteral("D754N"));
        QCOMPARE(names[156], QStringLiteral("D023I"));
        QCOMPARE(names[260], QStringLiteral("D754I"));
        QCOMPARE(ToneNames(1)[0], QStringLiteral("无"));
        QCOMPARE(kDcsTableCodes.front(), 23);
        QCOMPARE(kDcsTableCodes.back(), 754);
    }
};

QTEST_GUILESS_MAIN(TestMemoryImage)
#include "test_memory_image.moc"
