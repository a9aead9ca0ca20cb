/*
 * Checks the 16-byte channel record and the channel, VFO and call-channel types built on it
 * against MemoryImage bytes. Records are stored, compared byte by byte through test::Bytes, and
 * loaded back; channel c's record, name and map bits sit at places derived from c. Other cases pin
 * what Normalized makes of a loaded but unedited channel, VFO or call record, and how EraseChannel
 * undoes stores. Erased supplies 0xFF-filled images, and Hex turns the rows' hex text into bytes.
 */
#include "core/codeplug/channel.h"
#include "region_checks.h"
#include "support/default_image.h"

#include <QtTest>

using namespace velor;

namespace {
QByteArray Hex(const char *hex) {
    return QByteArray::fromHex(hex);
}

// An image filled with 0xFF; valueFields shows that a record loaded from it equals a default
// ChannelRecord.
MemoryImage Erased() {
    MemoryImage image;
    image.Fill(0xFF);
    return image;
}
} // namespace

class TestChannel : public QObject {
    Q_OBJECT

private slots:
    // Every flag of the record in its own bits: set on an all-zero record, exactly these bytes change.
    void recordLayout_data() {
        // Each row sets one field of an all-zero record and gives the expected bytes 12-15, the
        // flag bytes.
        QTest::addColumn<int>("field");
        QTest::addColumn<QByteArray>("bytes12to15");
        const auto row = [](const char *name, int field, const char *hex) {
            QTest::newRow(name) << field << Hex(hex);
        };
        // Byte 12 holds direction in bits 7-6, compander 5, power 4, bandwidth 3, VOX 2 and BCL in
        // 1-0. Byte 13 holds the scrambler number in 7-5, scrambler 4, optional signal 3-2 and PTT
        // ID 1-0. Byte 14 holds auto response in bit 7 and spare14 below it, and byte 15 is
        // spare15.
        row("direction minus", 0, "80000000");
        row("direction 3", 1, "C0000000");
        row("compander", 2, "20000000");
        row("high power", 3, "10000000");
        row("wide", 4, "08000000");
        row("vox", 5, "04000000");
        row("BCL QT/DQT", 6, "02000000");
        row("BCL carrier", 7, "01000000");
        // Scrambler number 7 fills all three bits 7-5, giving 0xE0.
        row("scrambler number 8", 8, "00E00000");
        row("scrambler on", 9, "00100000");
        row("opt signal MSK", 10, "000C0000");
        row("opt signal 5-tone", 11, "00080000");
        row("PTT ID both", 12, "00030000");
        row("auto response", 13, "00008000");
        row("byte 14 bits 6-0", 14, "00007F00");
        row("byte 15", 15, "000000A5");
    }
    void recordLayout() {
        QFETCH(int, field);
        QFETCH(QByteArray, bytes12to15);
        MemoryImage image;
        // Loaded from a zeroed image, every flag is zero, so each case differs from this record by
        // one field only.
        ChannelRecord r = ChannelRecord::Load(image, 0x0100);
        switch (field) {
        case 0:
            r.direction = Direction::Minus;
            break;
        case 1:
            // Direction has no named value 3 here; the raw value must survive the store and the
            // reload.
            r.direction = Direction(3);
            break;
        case 2:
            r.compander = true;
            break;
        case 3:
            r.power = Power::High;
            break;
        case 4:
            r.bandwidth = Bandwidth::Wide;
            break;
        case 5:
            r.vox = true;
            break;
        case 6:
            r.bcl = Bcl::QtDqt;
            break;
        case 7:
            r.bcl = Bcl::Carrier;
            break;
        case 8:
            r.scramblerNo = 7;
            break;
        case 9:
            r.scrambler = true;
            break;
        case 10:
            r.optSignal = OptSignal::Msk;
            break;
        case 11:
            r.optSignal = OptSignal::FiveTone;
            break;
        case 12:
            r.pttId = PttId::Both;
            break;
        case 13:
            r.autoResponse = true;
            break;
        case 14:
            r.spare14 = 0x7F;
            break;
        case 15:
            r.spare15 = 0xA5;
            break;
        }
        r.Store(image, 0x0100);
        // Bytes 0-11, the frequencies and tones, must stay zero so no flag spills into them, and
        // the reload must give back r exactly.
        QCOMPARE(test::Bytes(image, 0x0100, 12), QByteArray(12, '\0'));
        QCOMPARE(test::Bytes(image, 0x010C, 4), bytes12to15);
        QCOMPARE(ChannelRecord::Load(image, 0x0100), r);
    }

    // Frequencies and tones in their BCD forms, from the examples of the record's description.
    void valueFields() {
        MemoryImage image = Erased();
        ChannelRecord r;
        // Frequencies are BCD in 10 Hz units: 14502500 is 145.025 MHz, written 14 50 25 00, and
        // 60000 units give 00 06 00 00.
        r.rx = Freq::FromUnits(14502500);
        r.tx = Freq::FromUnits(60000); // a 0.6 MHz offset
        // DCS 754 inverted becomes C7 54: bit 0x80 marks DCS, 0x40 inversion, and the remaining
        // nibbles carry the three digits. CTCSS 88.5 Hz is 885 tenths, written 08 85.
        r.rxTone = Tone::Dcs(754, true);
        r.txTone = Tone::Ctcss(885);
        r.Store(image, 0x0C00);
        QCOMPARE(test::Bytes(image, 0x0C00, 12), Hex("1450250000060000C7540885"));
        QCOMPARE(r.rx.Units(), std::optional<uint32_t>(14502500));
        QCOMPARE(r.rxTone.Kind(), ToneKind::Dcs);
        QCOMPARE(r.rxTone.Code(), 754);
        QVERIFY(r.rxTone.Inverted());
        QCOMPARE(r.txTone.Tenths(), 885);
        // Without inversion only bit 0x80 is set, so DCS 023 is 80 23.
        QCOMPARE(Tone::Dcs(23, false).bytes, (std::array<uint8_t, 2>{0x80, 0x23}));
        // An erased record is the default one.
        QCOMPARE(ChannelRecord::Load(Erased(), 0x0C00), ChannelRecord{});
        QVERIFY(ChannelRecord{}.rx.IsNone());
        QCOMPARE(ChannelRecord{}.rxTone.Kind(), ToneKind::None);
    }

    // A damaged field keeps its bytes; its meaning is what the editors read from it.
    void damagedFields() {
        // Nibble A is no decimal digit, so Units has no value while LeadingUnits keeps the digits
        // before it, 1 and 4, as 14. The field still does not count as IsNone.
        const Freq f{{0x14, 0xA0, 0x00, 0x00}};
        QVERIFY(!f.IsNone());
        QCOMPARE(f.Units(), std::nullopt);
        QCOMPARE(f.LeadingUnits(), 14u);
        const auto tone = [](uint8_t b0, uint8_t b1) { return Tone{{b0, b1}}; };
        // A tone with either byte erased reads as None. A DCS marker with non-decimal nibbles
        // shows them as they stand (8A BC gives DABCN), and the CTCSS pair 0A 00 reads as 0.0.
        QCOMPARE(tone(0x80, 0xFF).Kind(), ToneKind::None);
        QCOMPARE(tone(0xFF, 0x12).Kind(), ToneKind::None);
        QCOMPARE(tone(0x8A, 0xBC).Text(kEnglish), QStringLiteral("DABCN"));
        QCOMPARE(tone(0x0A, 0x00).Text(kEnglish), QStringLiteral("0.0"));
    }

    void defaultVfoAndCallRecords() {
        const MemoryImage image = test::DefaultImage();
        // Power and bandwidth are left at their ChannelRecord defaults, and both bands of the
        // default image must match them.
        ChannelRecord vfo;
        vfo.rx = Freq::FromUnits(14502500);
        // A VFO's transmit field holds an offset, zero here. The call channel instead holds a
        // transmit frequency equal to rx.
        vfo.tx = Freq::FromUnits(0);
        vfo.direction = Direction::Off;
        vfo.compander = false;
        vfo.vox = false;
        vfo.bcl = Bcl::Off;
        vfo.scramblerNo = 0;
        vfo.scrambler = false;
        vfo.optSignal = OptSignal::None;
        vfo.pttId = PttId::Off;
        // VFO bands 0 and 1 are compared as plain ChannelRecords, so only the shared record fields
        // count.
        QCOMPARE(static_cast<ChannelRecord>(VfoRecord::Load(image, 0)), vfo);
        QCOMPARE(static_cast<ChannelRecord>(VfoRecord::Load(image, 1)), vfo);
        ChannelRecord call = vfo;
        call.tx = call.rx;
        QCOMPARE(static_cast<ChannelRecord>(CallChannel::Load(image)), call);
    }

    // Channel c: record at (c - 1) x 16, name at 0x0800 + 8 (c - 1), bits in the two maps.
    void channelPlaces_data() {
        // For c = 100: record 99 x 16 = 0x0630, name 0x0800 + 792 = 0x0B18, map byte 99 / 8 = 12,
        // mask 1 << (99 % 8) = 0x08.
        QTest::addColumn<int>("c");
        QTest::addColumn<int>("record");
        QTest::addColumn<int>("name");
        QTest::addColumn<int>("mapByte");
        QTest::addColumn<int>("mapMask");
        QTest::newRow("1") << 1 << 0x0000 << 0x0800 << 0 << 0x01;
        QTest::newRow("9") << 9 << 0x0080 << 0x0840 << 1 << 0x01;
        QTest::newRow("100") << 100 << 0x0630 << 0x0B18 << 12 << 0x08;
        QTest::newRow("128") << 128 << 0x07F0 << 0x0BF8 << 15 << 0x80;
    }
    void channelPlaces() {
        QFETCH(int, c);
        QFETCH(int, record);
        QFETCH(int, name);
        QFETCH(int, mapByte);
        QFETCH(int, mapMask);
        MemoryImage image;
        // Created copies rx into tx, writes both tones as FF FF and byte 12 as 0x18 (high power,
        // wide). The name is ASCII padded with 0xFF.
        Channel ch = Channel::Created(Freq::FromUnits(14502500));
        ch.scanAdd = false;
        ch.name = ChannelNameFromText(QStringLiteral("AB-1"));
        ch.Store(image, c);
        QCOMPARE(test::Bytes(image, record, 16), Hex("1450250014502500FFFFFFFF1800FFFF"));
        QCOMPARE(test::Bytes(image, name, 8), Hex("41422D31FFFFFFFF"));
        // Only channel c's bit is set in the in-use map, and its scan-add bit stays clear because
        // scanAdd was turned off.
        QCOMPARE(int(image[kInUseMap + mapByte]), mapMask);
        QCOMPARE(int(image[kScanAddMap + mapByte]), 0);
        // Storing again at the same place must clear the in-use bit and set the scan-add bit. This
        // shows that Store writes both bits each time rather than only setting them.
        ch.inUse = false;
        ch.scanAdd = true;
        ch.Store(image, c);
        QCOMPARE(int(image[kInUseMap + mapByte]), 0);
        QCOMPARE(int(image[kScanAddMap + mapByte]), mapMask);
        QCOMPARE(Channel::Load(image, c), ch);
    }

    void channelNumberOutsideTheListThrows() {
        MemoryImage image;
        // Channel numbers run from 1 to 128; both 0 on load and 129 on store throw
        // std::out_of_range.
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, Channel::Load(image, 0));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, Channel{}.Store(image, 129));
    }

    void namesReadAsTheGridShowsThem() {
        // 0xFF bytes are skipped wherever they stand, so 41 42 FF 43 44 reads ABCD.
        QCOMPARE(ChannelNameText(ChannelName{{0x41, 0x42, 0xFF, 0x43, 0x44, 0xFF, 0xFF, 0xFF}}),
                 QStringLiteral("ABCD"));
        // The comma, 0x00 and 0x7C read as spaces, while '{', ')' and space are kept. The replace
        // call builds the expected 'A', three spaces, '{)', space.
        QCOMPARE(ChannelNameText(ChannelName{{0x41, 0x2C, 0x00, 0x7C, 0x7B, 0x29, 0x20, 0xFF}}),
                 QStringLiteral("A  |{) ").replace(QLatin1Char('|'), QLatin1Char(' ')));
        // A character with no byte form, here 中, becomes 0x20, and the rest is padded with 0xFF.
        QCOMPARE(ChannelNameFromText(QStringLiteral("A中")).bytes,
                 (std::array<uint8_t, 8>{0x41, 0x20, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
    }

    void loadAndStoreChangeNoByte() {
        // Channels at both ends of the list and on both sides of its middle.
        for (int c : {1, 2, 63, 64, 127, 128}) {
            // Each region gets a load-then-store copier, a lambda that hands a mask image to
            // Fields through a FieldMask, and its own number. Channels use 1-128, the VFO bands
            // 200 and 201 and the call channel 300, so no two coincide.
            test::CheckRegionRoundTrip(
                [c](const MemoryImage &from, MemoryImage &into) { Channel::Load(from, c).Store(into, c); },
                [c](MemoryImage &mask) {
                    Channel ch;
                    Channel::Fields(ch, c, FieldMask{mask});
                },
                quint32(c));
        }
        for (int band : {0, 1})
            test::CheckRegionRoundTrip(
                [band](const MemoryImage &from, MemoryImage &into) {
                    VfoRecord::Load(from, band).Store(into, band);
                },
                [band](MemoryImage &mask) {
                    VfoRecord r;
                    ChannelRecord::Fields(r, VfoRecord::Address(band), FieldMask{mask});
                },
                quint32(200 + band));
        test::CheckRegionRoundTrip(
            [](const MemoryImage &from, MemoryImage &into) { CallChannel::Load(from).Store(into); },
            [](MemoryImage &mask) {
                CallChannel r;
                ChannelRecord::Fields(r, CallChannel::kAddress, FieldMask{mask});
            },
            300);
    }

    // What the grid writes back for a channel it loaded and nobody edited.
    void channelAsTheGridSavesIt_data() {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<bool>("inUse");
        QTest::addColumn<QByteArray>("savedRecord");
        QTest::addColumn<QByteArray>("savedName");
        QTest::addColumn<bool>("kept"); // still in use and in the scan list
        // Each row gives channel 6's stored record and name, the inUse to load it with, the bytes
        // expected after Normalized and Store, and whether both map bits survive.
        const auto row = [](const char *what, const char *rec, const char *name, bool inUse,
                            const char *saved, const char *savedName, bool kept) {
            QTest::newRow(what) << Hex(rec) << Hex(name) << inUse << Hex(saved) << Hex(savedName) << kept;
        };
        // A channel that is not in use, or is in use without a receive frequency, comes out fully
        // erased and leaves both maps.
        row("not in use: erased", "14502500145025000885088518000000", "4142434445464748", false,
            "FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF", "FFFFFFFFFFFFFFFF", false);
        row("in use without a receive frequency: erased", "FFFFFFFF145025000885088518000000",
            "41424344FFFFFFFF", true, "FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF", "FFFFFFFFFFFFFFFF", false);
        // Only a typed frequency is fitted to the bands and the grid; a stored one stays.
        row("off-grid frequencies stay", "14501234145099990885FFFF18000000", "41FF42FFFFFFFFFF", true,
            "14501234145099990885FFFF18000000", "4142FFFFFFFFFFFF", true);
        // The 150 MHz receive frequency stays. The receive tone 80 FF reads as None and is
        // rewritten as FF FF, while the transmit tone 12 34 stays.
        row("out of band stays", "15000000FFFFFFFF80FF123418000000", "FFFFFFFFFFFFFFFF", true,
            "15000000FFFFFFFFFFFF123418000000", "FFFFFFFFFFFFFFFF", true);
        // The tones are rewritten from the texts their bytes read as: 0B 0A becomes 00 00 and B3
        // 23 becomes 83 23. The comma in the name becomes 20, and BCL 3 in byte 12 (3F) is
        // cleared, giving 3C.
        row("tones rewritten from their texts", "14502500145025000B0AB3233F0000FF", "2C41FFFFFFFFFFFF", true,
            "145025001450250000008323"
            "3C0000FF",
            "2041FFFFFFFFFFFF", true);
        // From FF, the direction bits 7-6 and BCL value 3 are cleared, while compander, power,
        // bandwidth and VOX are kept, giving 3C.
        row("direction cleared, BCL 3 off", "1450250014502500FFFFFFFFFF000000", "FFFFFFFFFFFFFFFF", true,
            "1450250014502500FFFFFFFF3C000000", "FFFFFFFFFFFFFFFF", true);
        // Byte 13 of 0B is 5-tone signalling with PTT ID both; PTT ID is turned off, giving 08.
        // Without signalling (02), PTT ID stays, as does auto response in byte 14.
        row("PTT ID off with signalling", "1450250014502500FFFFFFFF180B7F12", "FFFFFFFFFFFFFFFF", true,
            "1450250014502500FFFFFFFF18087F12", "FFFFFFFFFFFFFFFF", true);
        row("PTT ID kept without signalling", "1450250014502500FFFFFFFF18028000", "FFFFFFFFFFFFFFFF", true,
            "1450250014502500FFFFFFFF18028000", "FFFFFFFFFFFFFFFF", true);
    }
    void channelAsTheGridSavesIt() {
        QFETCH(QByteArray, record);
        QFETCH(QByteArray, name);
        QFETCH(bool, inUse);
        QFETCH(QByteArray, savedRecord);
        QFETCH(QByteArray, savedName);
        QFETCH(bool, kept);
        MemoryImage image = Erased();
        // Channel 6 lives at 5 x 16 = 0x0050, with its name at 0x0800 + 5 x 8 = 0x0828.
        image.Write(0x0050, reinterpret_cast<const uint8_t *>(record.constData()), 16);
        image.Write(0x0828, reinterpret_cast<const uint8_t *>(name.constData()), 8);
        Channel ch = Channel::Load(image, 6);
        ch.inUse = inUse;
        // scanAdd is forced on, so kept shows whether Normalized cleared it together with inUse.
        ch.scanAdd = true;
        const Channel saved = ch.Normalized();
        saved.Store(image, 6);
        QCOMPARE(test::Bytes(image, 0x0050, 16), savedRecord);
        QCOMPARE(test::Bytes(image, 0x0828, 8), savedName);
        QCOMPARE(saved.inUse, kept);
        QCOMPARE(saved.scanAdd, kept);
        QCOMPARE(saved.Normalized(), saved); // saving twice changes nothing more
    }

    void createdChannelHasTheGridDefaults() {
        const Channel ch = Channel::Created(Freq::FromUnits(14500000));
        QVERIFY(ch.inUse);
        QVERIFY(ch.scanAdd);
        QCOMPARE(ch.tx, ch.rx);
        QCOMPARE(ch.rxTone.Text(kEnglish), QStringLiteral("None"));
        QCOMPARE(ch.txTone.Text(kEnglish), QStringLiteral("None"));
        QCOMPARE(ch.power, Power::High);
        QCOMPARE(ch.bandwidth, Bandwidth::Wide);
        QCOMPARE(ch.bcl, Bcl::Off);
        QCOMPARE(ch.pttId, PttId::Off);
        QCOMPARE(ch.scramblerNo, uint8_t(0));
        QVERIFY(!ch.compander && !ch.scrambler && !ch.vox);
        QCOMPARE(ch.optSignal, OptSignal::None);
        QCOMPARE(ch.NameText(), QString());
        // A fresh channel is already in the form Normalized produces.
        QCOMPARE(ch.Normalized(), ch);
    }

    void erasingAChannelClearsTheReferenceNamingIt() {
        MemoryImage image = test::DefaultImage(); // 0x0C6C = 0: channel 1
        Channel::Created(Freq::FromUnits(14500000)).Store(image, 1);
        Channel::Created(Freq::FromUnits(14500000)).Store(image, 2);
        // Erasing channel 2 leaves the reference to channel 1 alone; only erasing channel 1 itself
        // sets it to 0xFF.
        EraseChannel(image, 2);
        QCOMPARE(int(image[kChannelReference]), 0);
        EraseChannel(image, 1);
        QCOMPARE(int(image[kChannelReference]), 0xFF);
        QCOMPARE(Channel::Load(image, 1), Channel{});
        // Apart from the reference, the image matches the default one again, so erasing undid
        // every byte and map bit that the two stores wrote.
        QVERIFY(image == [] {
            MemoryImage expected = test::DefaultImage();
            expected[kChannelReference] = 0xFF;
            return expected;
        }());
    }

    // What the VFO editor writes back for a record it loaded and nobody edited.
    void vfoAsTheEditorSavesIt_data() {
        QTest::addColumn<int>("band");
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QByteArray>("saved");
        const auto row = [](const char *what, int band, const char *record, const char *saved) {
            QTest::newRow(what) << band << Hex(record) << Hex(saved);
        };
        // Each row gives a band, its stored record, and the bytes expected after Load, Normalized
        // and Store.
        row("default stays", 0, "1450250000000000FFFFFFFF1800FFFF", "1450250000000000FFFFFFFF1800FFFF");
        // The receive frequency and the offset stay as stored, whatever the bands.
        row("offset wider than the band stays", 0, "1450250000300000FFFFFFFF1800FFFF",
            "1450250000300000FFFFFFFF1800FFFF");
        row("offset off the receive frequency's grid stays", 1, "1450250000060400FFFFFFFF1800FFFF",
            "1450250000060400FFFFFFFF1800FFFF");
        row("receive frequency out of band stays", 0, "4700000000060000FFFFFFFF1800FFFF",
            "4700000000060000FFFFFFFF1800FFFF");
        // Direction 3 (D8) becomes off (18) while minus (98) stays. With 5-tone signalling, PTT ID
        // 1 becomes off (09 to 08), and bytes 14-15 are kept as stored.
        row("direction 3 is off", 0, "1450250000060000FFFFFFFFD8005A5A", "1450250000060000FFFFFFFF18005A5A");
        row("minus stays", 1, "1450250000060000FFFFFFFF98000000", "1450250000060000FFFFFFFF98000000");
        row("5-tone: PTT ID off", 1, "1450250000000000FFFFFFFF18090000", "1450250000000000FFFFFFFF18080000");
        row("erased frequencies stay erased", 0, "FFFFFFFFFFFFFFFFFFFFFFFF1800FFFF",
            "FFFFFFFFFFFFFFFFFFFFFFFF1800FFFF");
    }
    void vfoAsTheEditorSavesIt() {
        QFETCH(int, band);
        QFETCH(QByteArray, record);
        QFETCH(QByteArray, saved);
        // Rows must be whole 16-byte records, since Write copies exactly 16 bytes from them.
        QCOMPARE(record.size(), 16);
        QCOMPARE(saved.size(), 16);
        MemoryImage image = test::DefaultImage();
        image.Write(VfoRecord::Address(band), reinterpret_cast<const uint8_t *>(record.constData()), 16);
        VfoRecord::Load(image, band).Normalized().Store(image, band);
        QCOMPARE(test::Bytes(image, VfoRecord::Address(band), 16), saved);
    }

    void callChannelKeepsItsDirectionBits() {
        MemoryImage image = test::DefaultImage();
        // Only 14 bytes are written, so bytes 14-15 keep the default image's FF FF.
        image.Write(0x0CF0,
                    {0x15, 0x00, 0x00, 0x00, 0x14, 0x50, 0x12, 0x34, 0xFF, 0xFF, 0xFF, 0xFF, 0xD8, 0x00});
        // Unlike in a VFO record, direction 3 (D8) survives Normalized here.
        CallChannel::Load(image).Normalized().Store(image);
        // 150 MHz is out of both 144-146 bands and the transmit frequency off the grid: both stay.
        QCOMPARE(test::Bytes(image, 0x0CF0, 16), Hex("1500000014501234FFFFFFFFD800FFFF"));
    }
};

QTEST_GUILESS_MAIN(TestChannel)
#include "test_channel.moc"
