/*
 * Checks the text-level channel codec: frequencies, offsets, tones, names, map bits and record
 * flags are set and read as strings or small integers in a MemoryImage, addressed by record
 * number. NormalizeFreq runs with explicit band limits, which pins rounding onto the 2.5 kHz and
 * 6.25 kHz grids, clamping below the upper limit and the band chosen for out-of-range values.
 * Record 0 is the VFO A row, 1-128 are channels, and kRecordVfoB and kRecordCall name the other
 * two records.
 */
#include "core/codeplug/channel_codec.h"

#include <QtTest>

using namespace velor;

namespace {
// Builds limits in whole MHz; lower and upper each hold band A first, then band B.
BandLimits Bands(int loA, int hiA, int loB, int hiB) {
    BandLimits b;
    b.lower = {static_cast<int16_t>(loA), static_cast<int16_t>(loB)};
    b.upper = {static_cast<int16_t>(hiA), static_cast<int16_t>(hiB)};
    return b;
}
} // namespace

class TestChannelCodec : public QObject {
    Q_OBJECT

private slots:
    void normalizeFrequency_data() {
        QTest::addColumn<int>("loA");
        QTest::addColumn<int>("hiA");
        QTest::addColumn<int>("loB");
        QTest::addColumn<int>("hiB");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        const auto row = [](const char *name, int a, int b, int c, int d, const char *t, const char *e) {
            QTest::newRow(name) << a << b << c << d << QString::fromLatin1(t) << QString::fromLatin1(e);
        };
        // Frequencies snap to the nearer point of the 2.5 kHz and 6.25 kHz grids, taking the 2.5
        // kHz point on a tie.
        row("2.5k point", 144, 146, 144, 146, "145.0125", "145.01250");
        row("6.25k point", 144, 146, 144, 146, "145.00625", "145.00625");
        row("tie goes to 2.5k", 144, 146, 144, 146, "145.00125", "145.00250");
        // The upper limit is exclusive: a value on it, or rounded onto it, becomes the limit less
        // 5 kHz, so 146 gives 145.995. Yet 145.9975 is a grid point below 146 and stays.
        row("upper limit", 144, 146, 144, 146, "146", "145.99500");
        row("rounded onto the upper limit", 144, 146, 144, 146, "145.99999", "145.99500");
        row("6.25k rounded onto the limit", 144, 146, 144, 146, "145.9997", "145.99500");
        row("last 2.5k point below the limit", 144, 146, 144, 146, "145.9975", "145.99750");
        row("band B rounded onto its limit", 136, 174, 400, 480, "479.999", "479.99500");
        // A value outside both bands moves to the lower limit of the band whose centre is nearer,
        // band A when the centres are equal. 250 is 95 from 155 and 190 from 440, so it becomes
        // 136.
        row("equal centres: band A", 144, 146, 144, 146, "150", "144.00000");
        row("lower limit in range", 144, 146, 144, 146, "144", "144.00000");
        row("nearer centre A", 136, 174, 400, 480, "250", "136.00000");
        row("nearer centre B", 136, 174, 400, 480, "300", "400.00000");
        row("in band B", 136, 174, 400, 480, "420", "420.00000");
        row("band B upper", 136, 174, 400, 480, "480", "479.99500");
        // Text that does not parse reads as 0 and then moves like any out-of-range value. Junk
        // after a decimal point is ignored, but junk without a point spoils the whole number.
        row("not a number", 144, 146, 430, 440, "abc", "144.00000");
        row("trailing junk after point", 144, 146, 144, 146, "145.5x", "145.50000");
        row("lone point", 144, 146, 430, 440, ".", "144.00000");
        row("no point with junk", 144, 146, 144, 146, "145x", "144.00000");
        // 145.025 is 0.1 short in binary floating point; the exact value sits on both grids.
        row("exact decimal", 144, 146, 144, 146, "145.025", "145.02500");
        // 430.006 is 0.00025 from 430.00625 but 0.001 from 430.005, while 430.0075 is itself a 2.5
        // kHz point.
        row("6.25k nearer", 430, 440, 144, 146, "430.006", "430.00625");
        row("half-way 6.25k vs 2.5k", 430, 440, 144, 146, "430.0075", "430.00750");
        // The 20-digit value lands on band B's lower limit, because B's centre is the nearer one.
        row("huge value", 144, 146, 430, 440, "99999999999999999999", "430.00000");
    }
    void normalizeFrequency() {
        QFETCH(int, loA);
        QFETCH(int, hiA);
        QFETCH(int, loB);
        QFETCH(int, hiB);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(NormalizeFreq(text, FreqMode::Frequency, Bands(loA, hiA, loB, hiB)), expected);
    }

    void frequencyInBand_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("inBand");
        // Lower limits count as in band and upper limits do not; a lone point reads as zero.
        QTest::newRow("band A lower limit") << "144" << true;
        QTest::newRow("just below band A") << "143.99999" << false;
        QTest::newRow("band A upper limit") << "146" << false;
        QTest::newRow("just below the upper limit") << "145.99999" << true;
        QTest::newRow("between the bands") << "300" << false;
        QTest::newRow("band B") << "439.5" << true;
        QTest::newRow("band B upper limit") << "440" << false;
        QTest::newRow("zero") << "." << false;
    }
    void frequencyInBand() {
        QFETCH(QString, text);
        QFETCH(bool, inBand);
        QCOMPARE(FreqInBand(ReadNumber(text), Bands(144, 146, 430, 440)), inBand);
    }

    void normalizeOffset_data() {
        QTest::addColumn<QString>("offset");
        QTest::addColumn<QString>("rx");
        QTest::addColumn<QString>("expected");
        // When the receive frequency lies on the 6.25 kHz grid, or is empty, the offset snaps to
        // 6.25 kHz steps (0.604 to 0.60625). With 145.0275, off that grid, it takes the 2.5 kHz
        // point 0.605.
        QTest::newRow("off-grid rx") << "0.604"
                                     << "145.0275"
                                     << "0.60500";
        QTest::newRow("6.25k rx") << "0.604"
                                  << "145.025"
                                  << "0.60625";
        QTest::newRow("0.6 off-grid") << "0.6"
                                      << "145.0275"
                                      << "0.60000";
        QTest::newRow("0.6 on grid") << "0.6"
                                     << "145.025"
                                     << "0.60000";
        // Offsets are capped at the band width less 5 kHz. A 2 MHz band gives 1.995, which stays
        // even off the grid, while 1.994 still snaps to 1.99375.
        QTest::newRow("wider than band") << "3"
                                         << "145.025"
                                         << "1.99500";
        QTest::newRow("the width less 5 kHz stays off the grid") << "1.995"
                                                                 << "145.025"
                                                                 << "1.99500";
        QTest::newRow("just below it snaps") << "1.994"
                                             << "145.025"
                                             << "1.99375";
        QTest::newRow("empty rx counts as multiple") << "0.604"
                                                     << ""
                                                     << "0.60625";
        QTest::newRow("not a number") << "x"
                                      << "145.025"
                                      << "0.00000";
    }
    void normalizeOffset() {
        QFETCH(QString, offset);
        QFETCH(QString, rx);
        QFETCH(QString, expected);
        // Offset mode passes 0 and the receive frequency text after the bands.
        QCOMPARE(NormalizeFreq(offset, FreqMode::Offset, Bands(144, 146, 144, 146), 0, rx), expected);
    }

    void frequencyField() {
        MemoryImage image;
        image.Fill(0xFF);
        const BandLimits bands;
        // Record 1's receive frequency is BCD at bytes 0-3; empty text erases it to FF and reads
        // back as an empty string.
        SetFreq(image, 1, Side::Rx, QStringLiteral("145.025"));
        QCOMPARE(image.Slice(0, 4), QByteArray("\x14\x50\x25\x00", 4));
        QCOMPARE(GetFreq(image, bands, 1, Side::Rx), QStringLiteral("145.02500"));
        SetFreq(image, 1, Side::Rx, QString());
        QCOMPARE(image.Slice(0, 4), QByteArray(4, '\xFF'));
        QCOMPARE(GetFreq(image, bands, 1, Side::Rx), QString());
        // Digits stop at the first non-decimal nibble: 0.00014 MHz, out of range.
        image.Write(16, {0x14, 0xA0, 0x00, 0x00});
        QCOMPARE(GetFreq(image, bands, 2, Side::Rx), QStringLiteral("144.00000"));
        // A VFO record's transmit side is an offset, normalised against its band.
        image.Write(0x0C10, {0x14, 0x50, 0x25, 0x00, 0x00, 0x06, 0x04, 0x00});
        // VFO B's offset 00 06 04 00, that is 0.604 MHz, is snapped against its receive frequency
        // 145.025 to 0.60625.
        QCOMPARE(GetFreq(image, bands, kRecordVfoB, Side::Tx), QStringLiteral("0.60625"));
        image.Write(0x0C04, {0x05, 0x00, 0x00, 0x00});
        // VFO A's offset 05 00 00 00 is 50 MHz and is capped at 1.995 under the default limits.
        QCOMPARE(GetFreq(image, bands, kRecordVfoA, Side::Tx), QStringLiteral("1.99500"));
        // Record 0 means the VFO A row.
        QCOMPARE(RecordAddress(0), 0x0C00);
        QCOMPARE(RecordAddress(kRecordCall), 0x0CF0);
    }

    void tones_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("language");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("readBack");
        // DCS codes are stored as written, even one marked as not in the table. A whole CTCSS
        // value reads back with one decimal, and None is spelt per language, 0 English and 1
        // Chinese; empty text stores FF FF.
        QTest::newRow("DCS normal") << "D023N" << 0 << QByteArray("\x80\x23", 2) << "D023N";
        QTest::newRow("DCS inverted") << "D754I" << 0 << QByteArray("\xC7\x54", 2) << "D754I";
        QTest::newRow("DCS not in table") << "D036N" << 0 << QByteArray("\x80\x36", 2) << "D036N";
        QTest::newRow("CTCSS") << "88.5" << 0 << QByteArray("\x08\x85", 2) << "88.5";
        QTest::newRow("CTCSS top") << "254.1" << 0 << QByteArray("\x25\x41", 2) << "254.1";
        QTest::newRow("CTCSS whole") << "100" << 0 << QByteArray("\x10\x00", 2) << "100.0";
        QTest::newRow("none English") << "None" << 0 << QByteArray("\xFF\xFF", 2) << "None";
        QTest::newRow("none Chinese") << "无" << 1 << QByteArray("\xFF\xFF", 2) << "无";
        QTest::newRow("empty") << "" << 0 << QByteArray("\xFF\xFF", 2) << "None";
    }
    void tones() {
        QFETCH(QString, text);
        QFETCH(int, language);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, readBack);
        MemoryImage image;
        SetTone(image, 5, Side::Tx, text, language);
        // Record 5 starts at 4 x 16, so its transmit tone is bytes 74-75 and its receive tone
        // bytes 72-73.
        QCOMPARE(image.Slice(4 * 16 + 10, 2), bytes);
        QCOMPARE(GetTone(image, 5, Side::Tx, language), readBack);
        QCOMPARE(image.Slice(4 * 16 + 8, 2), QByteArray(2, '\0')); // the receive tone is untouched
    }

    void toneWithOneErasedByteIsNone() {
        MemoryImage image;
        // Record 1's receive tone at bytes 8-9 has one erased byte, so it reads as None.
        image.Write(8, {0x80, 0xFF});
        QCOMPARE(GetTone(image, 1, Side::Rx, 0), QStringLiteral("None"));
    }

    void names() {
        MemoryImage image;
        image.Write(kNameBase, {0x41, 0x42, 0xFF, 0x43, 0x44, 0xFF, 0xFF, 0xFF});
        QCOMPARE(GetChannelName(image, 1), QStringLiteral("ABCD"));
        // Bytes 0x10 and 0x80 read as spaces as well, like the comma.
        image.Write(kNameBase + 8, {0x41, 0x2C, 0x10, 0x80, 0x7B, 0x29, 0x20, 0xFF});
        QCOMPARE(GetChannelName(image, 2), QStringLiteral("A   {) ")); // the comma reads as a space
        // Channel 128's name sits at kNameBase + 8 x 127. Trailing spaces are stored and the rest
        // is padded with 0xFF, while an empty name erases all eight bytes.
        SetChannelName(image, 128, QStringLiteral("AB-1  "));
        QCOMPARE(image.Slice(kNameBase + 8 * 127, 8), QByteArray("\x41\x42\x2D\x31\x20\x20\xFF\xFF", 8));
        SetChannelName(image, 128, QString());
        QCOMPARE(image.Slice(kNameBase + 8 * 127, 8), QByteArray(8, '\xFF'));
        QCOMPARE(GetChannelName(image, 128), QString());
    }

    void bitMaps() {
        MemoryImage image;
        // One bit per channel: the in-use map starts at 0x0C20 and scan-add at 0x0C30, so channel
        // 9 is bit 0 of 0x0C21 and channel 128 is bit 7 of 0x0C3F.
        SetChannelUsed(image, 9, true);
        QCOMPARE(int(image[0x0C21]), 0x01);
        SetScanAdd(image, 128, true);
        QCOMPARE(int(image[0x0C3F]), 0x80);
        QVERIFY(GetChannelUsed(image, 9) && !GetChannelUsed(image, 10));
        image[0x0C20] = 0xFF;
        // Clearing channel 4 touches only bit 3 of 0x0C20, turning FF into F7.
        SetChannelUsed(image, 4, false);
        QCOMPARE(int(image[0x0C20]), 0xF7);
        QVERIFY(!GetChannelUsed(image, 4) && GetChannelUsed(image, 5));
    }

    void recordBits() {
        MemoryImage image;
        image[12] = 0xFF;
        // From FF, BCL 1 (bits 1-0 become 01) and direction 0 (bits 7-6 cleared) give 0x3D, with
        // power bit 4 still 1. Scrambler number 7 then fills bits 7-5 of the zero byte 13, giving
        // 0xE0.
        SetRecordBits(image, 1, rec::kBcl, 1);
        SetRecordBits(image, 1, rec::kDirection, 0);
        QCOMPARE(int(image[12]), 0x3D);
        QCOMPARE(GetRecordBits(image, 1, rec::kPower), 1);
        SetRecordBits(image, 1, rec::kScramblerNo, 7);
        QCOMPARE(int(image[13]), 0xE0);
    }
};

QTEST_GUILESS_MAIN(TestChannelCodec)
#include "test_channel_codec.moc"
