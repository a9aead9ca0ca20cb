// The setting regions of the image: options, key assignment, message, stun, DTMF, 5-tone, MSK, FM radio,
// tuning values, the model row and the tone tables.

#include "core/codeplug/dtmf_settings.h"
#include "core/codeplug/five_tone.h"
#include "core/codeplug/fm_radio.h"
#include "core/codeplug/model_row.h"
#include "core/codeplug/msk_settings.h"
#include "core/codeplug/options.h"
#include "core/codeplug/small_settings.h"
#include "core/codeplug/tone_tables.h"
#include "core/codeplug/tuning.h"
#include "region_checks.h"
#include "support/default_image.h"

#include <QtTest>

using namespace velor;

namespace {
QByteArray Hex(const char *hex) {
    return QByteArray::fromHex(hex);
}

void Put(MemoryImage &image, int address, const QByteArray &bytes) {
    image.Write(address, reinterpret_cast<const uint8_t *>(bytes.constData()),
                static_cast<int>(bytes.size()));
}

// One region type seen through the three operations every test needs.
struct RegionOps {
    const char *name;
    std::function<void(const MemoryImage &, MemoryImage &)> copy;          // Load from one, Store into other
    std::function<void(MemoryImage &)> mark;                               // the owned bits
    std::function<bool(const MemoryImage &)> loadsDefault;                 // Load == default value
    std::function<void(MemoryImage &)> storeDefault;                       // Store the default value
    std::function<void(const MemoryImage &, MemoryImage &)> normalizeCopy; // Load, Normalized, Store
};

template <class R> RegionOps Ops(const char *name) {
    return RegionOps{
        name,
        [](const MemoryImage &from, MemoryImage &into) { R::Load(from).Store(into); },
        [](MemoryImage &mask) { R::MarkOwned(mask); },
        [](const MemoryImage &image) { return R::Load(image) == R{}; },
        [](MemoryImage &image) { R{}.Store(image); },
        [](const MemoryImage &from, MemoryImage &into) { R::Load(from).Normalized().Store(into); },
    };
}

std::vector<RegionOps> AllRegions() {
    return {Ops<Options>("options"),         Ops<KeyAssignment>("key assignment"),
            Ops<EmbeddedMessage>("message"), Ops<Stun>("stun"),
            Ops<DtmfSettings>("DTMF"),       Ops<FiveToneSettings>("5-tone"),
            Ops<MskSettings>("MSK"),         Ops<FmRadio>("FM radio"),
            Ops<TuningValues>("tuning"),     Ops<ModelRow>("model row")};
}

// Loads region R from `image`, runs its Normalized() and stores it back: what the region's window writes
// when it is opened and confirmed without a change.
template <class R> MemoryImage SavedUnchanged(MemoryImage image) {
    R::Load(image).Normalized().Store(image);
    return image;
}
} // namespace

class TestRegions : public QObject {
    Q_OBJECT

private slots:
    // The default values of every region are the default image: loading it gives them, and storing them
    // into an erased image writes the default image's bytes wherever the region owns bits.
    void defaultsAreTheDefaultImage() {
        for (const RegionOps &r : AllRegions()) {
            QVERIFY2(r.loadsDefault(test::DefaultImage()), r.name);
            MemoryImage erased;
            erased.Fill(0xFF);
            r.storeDefault(erased);
            MemoryImage owned;
            r.mark(owned);
            for (int a = 0; a < kImageSize; ++a)
                QVERIFY2((erased[a] & owned[a]) == (test::DefaultImage()[a] & owned[a]),
                         qPrintable(QStringLiteral("%1 at 0x%2").arg(QLatin1String(r.name)).arg(a, 4, 16)));
        }
        QVERIFY(ToneTables::Load(test::DefaultImage()) == ToneTables::Program());
    }

    void loadAndStoreChangeNoByte() {
        quint32 seed = 1;
        for (const RegionOps &r : AllRegions()) {
            test::CheckRegionRoundTrip(r.copy, r.mark, seed++);
            if (QTest::currentTestFailed())
                QFAIL(r.name);
        }
        test::CheckRegionRoundTrip(
            [](const MemoryImage &from, MemoryImage &into) { ToneTables::Load(from).Store(into); },
            [](MemoryImage &mask) { ToneTables::MarkOwned(mask); }, 99);
    }

    // No two regions own the same bit: each setting has one place and one owner.
    void regionsDoNotOverlap() {
        MemoryImage seen;
        const auto claim = [&](const char *name, const std::function<void(MemoryImage &)> &mark) {
            MemoryImage mine;
            mark(mine);
            for (int a = 0; a < kImageSize; ++a) {
                QVERIFY2((seen[a] & mine[a]) == 0,
                         qPrintable(QStringLiteral("%1 at 0x%2").arg(QLatin1String(name)).arg(a, 4, 16)));
                seen[a] |= mine[a];
            }
        };
        for (const RegionOps &r : AllRegions())
            claim(r.name, r.mark);
        claim("tone tables", [](MemoryImage &mask) { ToneTables::MarkOwned(mask); });
    }

    // Saving a window unchanged on a new image writes back only what its rules change.
    void savingTheDefaultImageUnchanged() {
        for (const RegionOps &r : AllRegions()) {
            MemoryImage image = test::DefaultImage();
            r.normalizeCopy(test::DefaultImage(), image);
            MemoryImage expected = test::DefaultImage();
            if (QLatin1String(r.name) == QLatin1String("DTMF")) {
                // The intermediate code 0xFF is written back as "#", the empty codes with count 0.
                expected[0x0D31] = 0x0F;
                for (int count : {0x0D48, 0x0D49, 0x0D58, 0x0D59})
                    expected[count] = 0;
                for (int n = 0; n < 9; ++n)
                    expected[0x0D68 + 16 * n] = 0;
            } else if (QLatin1String(r.name) == QLatin1String("5-tone")) {
                // The selected standard's tones (CCIR1) are written; the empty stun codes get count 0.
                for (int d = 0; d < 16; ++d) {
                    expected[0x0E40 + 2 * d] =
                        static_cast<uint8_t>(kFiveToneStandards[6].tones[size_t(d)] & 0xFF);
                    expected[0x0E41 + 2 * d] =
                        static_cast<uint8_t>(kFiveToneStandards[6].tones[size_t(d)] >> 8);
                }
                for (int count : {0x0E68, 0x0E69, 0x0E78, 0x0E79})
                    expected[count] = 0;
            }
            for (int a = 0; a < kImageSize; ++a)
                QVERIFY2(image[a] == expected[a], qPrintable(QStringLiteral("%1 at 0x%2: %3 instead of %4")
                                                                 .arg(QLatin1String(r.name))
                                                                 .arg(a, 4, 16)
                                                                 .arg(image[a], 2, 16)
                                                                 .arg(expected[a], 2, 16)));
        }
    }

    // Stored values without an item, and the bytes the options dialog rewrites.
    void optionsAsTheDialogSavesThem_data() {
        QTest::addColumn<int>("address");
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QByteArray>("saved");
        const auto row = [](const char *what, int address, const char *stored, const char *saved) {
            QTest::newRow(what) << address << Hex(stored) << Hex(saved);
        };
        row("work modes and switches stay", 0x0C60, "FF", "FF");
        row("scan mode 3, backlight 3, colour 0; bit 3 stays", 0x0C61, "3B", "48");
        row("voice 1 is off; stun bits stay", 0x0C62, "ED", "EC");
        row("power-on display 3 is voltage", 0x0C62, "30", "10");
        row("squelch above 9", 0x0C63, "AA", "55");
        row("time-out above 9", 0x0C64, "0A", "00");
        row("VOX level above 9; bits 4-5 stay", 0x0C65, "3F", "30");
        row("VOX delay above 3", 0x0C66, "04", "01");
        row("steps above 7", 0x0C67, "8F", "33");
        row("PTT ID type 2 is MSK", 0x0C68, "02", "00");
        row("side keys and bits 2, 6, 7 stay", 0x0C69, "FF", "FF");
        row("roger type above 9; bits 0-2 stay", 0x0C6A, "F7", "07");
        row("priority names no channel", 0x0C6C, "0080", "00FF");
        row("priority 4 stays", 0x0C6C, "0004", "0004");
        row("channel reference stays", 0x0C6C, "7F7F", "7F7F");
        row("save ratio: bit 2 cleared", 0x0C6E, "07", "03");
        row("save ratio: bits 3 and 6-7 stay", 0x0C6E, "CF", "CB");
        row("PIN up to the first 0xFF; no-content bytes erased", 0x0C70, "31FF32333435A5A5",
            "31FFFFFFFFFFFFFF");
        row("message up to seven characters", 0x0C78, "4142434445464748", "41424344454647FF");
    }
    void optionsAsTheDialogSavesThem() {
        QFETCH(int, address);
        QFETCH(QByteArray, stored);
        QFETCH(QByteArray, saved);
        MemoryImage image = test::DefaultImage();
        Put(image, address, stored);
        image = SavedUnchanged<Options>(image);
        QCOMPARE(test::Bytes(image, address, static_cast<int>(saved.size())), saved);
    }

    void pttIdCodesFollowTheType_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("row");
        QTest::addColumn<QString>("bot");
        QTest::addColumn<QString>("eot");
        QTest::addColumn<QByteArray>("saved");
        const auto row = [](const char *what, int type, const char *stored, const char *bot, const char *eot,
                            const char *saved) {
            QTest::newRow(what) << type << Hex(stored) << QString::fromLatin1(bot) << QString::fromLatin1(eot)
                                << Hex(saved);
        };
        row("MSK: up to six characters", 0, "3132FF33343536A5414243444546475A", "12", "ABCDEF",
            "3132FFFFFFFF36A5414243444546475A");
        row("DTMF: length 3-8", 1, "12345FFFA5A5A5051234ABCD5A5A5A08", "12345", "1234ABCD",
            "12345FFFA5A5A5051234ABCD5A5A5A08");
        row("DTMF: length 2, 9 or 0xFF read 3", 1, "123FFFFFA5A5A5021234ABCDA5A5A509", "123", "123",
            "123FFFFFA5A5A503123FFFFFA5A5A503");
        row("type 2 reads as MSK", 2, "41FF4243FFFFFFFF41FFFFFFFFFFFFFF", "A", "A",
            "41FFFFFFFFFFFFFF41FFFFFFFFFFFFFF");
    }
    void pttIdCodesFollowTheType() {
        QFETCH(int, type);
        QFETCH(QByteArray, row);
        QFETCH(QString, bot);
        QFETCH(QString, eot);
        QFETCH(QByteArray, saved);
        MemoryImage image = test::DefaultImage();
        image[0x0C68] = static_cast<uint8_t>(type);
        Put(image, 0x0C80, row);
        const Options o = Options::Load(image);
        QCOMPARE(o.BotCode(), bot);
        QCOMPARE(o.EotCode(), eot);
        QCOMPARE(test::Bytes(SavedUnchanged<Options>(image), 0x0C80, 16), saved);
    }

    void priorityChannelEntries() {
        const auto check = [](const char *entry, std::optional<uint8_t> stored) {
            QCOMPARE(Options::PriorityFromEntry(QString::fromUtf8(entry)), stored);
        };
        check("None", kErased);
        check("无", kErased); // the none word of either language, whichever is shown
        check(" 5 ", 4);
        check("1", 0);
        check("128", 127);
        check("129", std::nullopt);
        check("0", std::nullopt);
        check("none", std::nullopt);
        check("5a", std::nullopt);
        check("", std::nullopt);
    }

    void pttIdCodesWrittenByType() {
        Options o;
        o.pttIdType = 1;
        o.SetBotCode(QStringLiteral("12345"));
        o.SetEotCode(QStringLiteral("a1g"));
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(o.pttIdCodes.data()), 16),
                 Hex("12345FFFFFFFFF05A1FFFFFFFFFFFF02"));
        o.pttIdType = 0;
        o.SetBotCode(QStringLiteral("12345"));
        o.SetEotCode(QStringLiteral("TALVOR"));
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(o.pttIdCodes.data()), 16),
                 Hex("3132333435FFFF0554414C564F52FF02"));
    }

    void smallDialogs() {
        MemoryImage image = test::DefaultImage();
        KeyAssignment keys = KeyAssignment::Load(image);
        QCOMPARE(keys.pf2, KeyFunction::Monitor);
        keys.pf2 = KeyFunction::EmergencyAlarm;
        keys.Store(image);
        QCOMPARE(int(image[0x0C69]), 0x39);

        EmbeddedMessage message;
        message.SetText(QStringLiteral("AB"));
        message.Store(image);
        QCOMPARE(test::Bytes(image, 0x0C50, 16), Hex("4142FFFFFFFFFFFFFFFFFFFFFFFFFFFF"));
        Put(image, 0x0C50, Hex("41FF42"));
        QCOMPARE(EmbeddedMessage::Load(image).Text(), QStringLiteral("AB"));
        QCOMPARE(test::Bytes(SavedUnchanged<EmbeddedMessage>(image), 0x0C50, 4), Hex("4142FFFF"));

        Stun stun;
        stun.tx = stun.rx = true;
        image[0x0C62] = 0x2C;
        stun.Store(image);
        QCOMPARE(int(image[0x0C62]), 0xEC);
        Stun{}.Store(image);
        QCOMPARE(int(image[0x0C62]), 0x2C);
    }

    void dtmfAsTheWindowSavesIt_data() {
        QTest::addColumn<int>("address");
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QByteArray>("saved");
        const auto row = [](const char *what, int address, const char *stored, const char *saved) {
            QTest::newRow(what) << address << Hex(stored) << Hex(saved);
        };
        row("timings outside their ranges", 0x0D00, "0415FF0115", "0505050202");
        row("timings inside stay", 0x0D00, "1405140214", "1405140214");
        row("D key 17, byte 0x0D06 stays, group 9", 0x0D05, "11A509", "00A500");
        row("signalling 2, intermediate 0xFF, group 9, timer 0, alert 4", 0x0D30, "02FF090004", "000FFFFFFF");
        row("group code E, timer 15, alert 3 stay", 0x0D30, "010E0E0F03", "010E0E0F03");
        row("ID code: digits after the count become F", 0x0D35, "123456789A5A5A5A03", "123FFFFFFF5A5A5A03");
        row("ID code count 1 reads empty", 0x0D35, "1FFFFFFFFF5A5A5A01", "FFFFFFFFFF5A5A5A00");
        row("stun code count 9 reads empty", 0x0D40, "123456789A5A5A5A09", "FFFFFFFFFF5A5A5A00");
        row("autodial: * and #, bytes 5-7 and 9-15 stay", 0x0D60, "12EF3FFFFF0102030504050607080910",
            "12EF3FFFFF0102030504050607080910");
        row("autodial count above 16 reads empty", 0x0D70, "12345FFFFF01020311", "FFFFFFFFFF01020300");
        row("autodial count 12 keeps ten digits", 0x0D80, "1234567890FFFFFF0C", "1234567890FFFFFF0A");
    }
    void dtmfAsTheWindowSavesIt() {
        QFETCH(int, address);
        QFETCH(QByteArray, stored);
        QFETCH(QByteArray, saved);
        MemoryImage image = test::DefaultImage();
        Put(image, address, stored);
        QCOMPARE(test::Bytes(SavedUnchanged<DtmfSettings>(image), address, static_cast<int>(saved.size())),
                 saved);
    }

    void dtmfCodesPackedAsTheWindowWritesThem() {
        DtmfSettings d;
        d.autodial[0] = CountedCode::FromDtmf(QStringLiteral("123456789"));
        d.idCode = CountedCode::FromDtmf(QStringLiteral("12*#"));
        MemoryImage image = test::DefaultImage();
        d.Store(image);
        QCOMPARE(test::Bytes(image, 0x0D60, 9), Hex("123456789FFFFFFF09"));
        QCOMPARE(test::Bytes(image, 0x0D35, 5), Hex("12EFFFFFFF"));
        QCOMPARE(int(image[0x0D3D]), 4);
        const DtmfSettings back = DtmfSettings::Load(image);
        QCOMPARE(DtmfSettings::AutodialText(back.autodial[0]), QStringLiteral("123456789"));
        QCOMPARE(DtmfSettings::CodeText(back.idCode), QStringLiteral("12*#"));
        QCOMPARE(DtmfSettings::CodeText(DtmfSettings{}.txStun), QString());
    }

    void fiveToneAsTheWindowSavesIt_data() {
        QTest::addColumn<int>("address");
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QByteArray>("saved");
        const auto row = [](const char *what, int address, const char *stored, const char *saved) {
            QTest::newRow(what) << address << Hex(stored) << Hex(saved);
        };
        row("EIA's tones written with its position", 0x0E08, "0C", "0C");
        row("ID code 123 keeps its F digits", 0x0E09, "123FF0", "123FF0");
        row("ID code with marker F reads empty", 0x0E09, "12345F", "FFFFFF");
        row("encode code 12", 0x0E80, "12FFF0", "12FFF0");
        row("stun code of ten digits", 0x0E60, "01234567895A5A5A0A", "01234567895A5A5A0A");
        row("Tx stun reads up to 16", 0x0E60, "01234567895A5A5A10", "01234567895A5A5A0A");
        row("stun code of two digits reads empty", 0x0E6A, "12FFFFFFFF", "FFFFFFFFFF");
        row("alert 5 and encode group 12 stay", 0x0E05, "0C05", "0C05");
        row("periods and group/repeat codes stay", 0x0E20, "FF00", "FF00");
    }
    void fiveToneAsTheWindowSavesIt() {
        QFETCH(int, address);
        QFETCH(QByteArray, stored);
        QFETCH(QByteArray, saved);
        MemoryImage image = test::DefaultImage();
        Put(image, address, stored);
        image[0x0E69] = 0x02; // the cancel Tx stun code's count
        const MemoryImage savedImage = SavedUnchanged<FiveToneSettings>(image);
        QCOMPARE(test::Bytes(savedImage, address, static_cast<int>(saved.size())), saved);
        if (address == 0x0E08) // EIA: 6000 = 600.0 Hz for digit 0, little-endian
            QCOMPARE(test::Bytes(savedImage, 0x0E40, 4), Hex("7017F21C"));
    }

    void fiveToneStandardOutsideTheListKeepsTheTones() {
        MemoryImage image = test::DefaultImage();
        image[0x0E08] = 15;
        QCOMPARE(test::Bytes(SavedUnchanged<FiveToneSettings>(image), 0x0E40, 32),
                 test::Bytes(test::DefaultImage(), 0x0E40, 32));
    }

    void mskIds() {
        MemoryImage image = test::DefaultImage();
        Put(image, 0x0CC4, Hex("41FF42FF"));
        MskSettings m = MskSettings::Load(image);
        QCOMPARE(m.Text(0), QString());
        QCOMPARE(m.Text(1), QStringLiteral("AB"));
        QCOMPARE(test::Bytes(SavedUnchanged<MskSettings>(image), 0x0CC4, 4), Hex("4142FFFF"));
        m.SetText(0, QStringLiteral("12AB"));
        m.SetText(9, QStringLiteral("7F"));
        m.Store(image);
        QCOMPARE(test::Bytes(image, 0x0CC0, 4), Hex("31324142"));
        QCOMPARE(test::Bytes(image, 0x0CE4, 4), Hex("3746FFFF"));
    }

    void fmRadioAsTheWindowSavesIt_data() {
        QTest::addColumn<int>("address");
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QByteArray>("saved");
        const auto row = [](const char *what, int address, const char *stored, const char *saved) {
            QTest::newRow(what) << address << Hex(stored) << Hex(saved);
        };
        row("empty VFO: band 0's lower limit", 0x0C90, "0001FFFFFFFFFFFF", "0001FFFF08750000");
        row("empty VFO: band 3's lower limit", 0x0C90, "0006FFFF0A000000", "0006FFFF06500000");
        row("current channel 10 stays, 11 is 1", 0x0C90, "0A", "0A");
        row("current channel 11 is channel 1", 0x0C90, "0B", "00");
        row("bits 3 and 5-7 stay", 0x0C91, "E9", "E9");
        row("presets to 10 kHz", 0x0C98, "08812300108000000876500A", "0881200010800000FFFFFFFF");
    }
    void fmRadioAsTheWindowSavesIt() {
        QFETCH(int, address);
        QFETCH(QByteArray, stored);
        QFETCH(QByteArray, saved);
        MemoryImage image = test::DefaultImage();
        Put(image, address, stored);
        QCOMPARE(test::Bytes(SavedUnchanged<FmRadio>(image), address, static_cast<int>(saved.size())), saved);
    }

    void tuningValues() {
        MemoryImage image;
        image.Fill(0xFF);
        const TuningValues erased = TuningValues::Load(image).Normalized();
        QCOMPARE(erased.gains, Filled<16>(uint8_t(0)));
        QCOMPARE(erased.words, Filled<7>(uint16_t(16383)));
        QCOMPARE(erased.RampUp(), 127);
        QCOMPARE(int(erased.rampDown), 127);
        QCOMPARE(erased.powers, Filled<12>(uint8_t(255)));
        erased.Store(image);
        // The seven words 16383 and the ramp bytes 0x3F (bits 6-7 cleared) and 0xFF.
        QCOMPARE(test::Bytes(image, 0x0FD0, 16), Hex("3FFF3FFF3FFF3FFF3FFF3FFF3FFF3FFF"));

        TuningValues t;
        t.SetRampUp(127);
        t.rampDown = 5;
        t.gains[TuningValues::GainIndex(0, TuningValues::Gain::MicInput)] = 1;
        t.gains[TuningValues::GainIndex(3, TuningValues::Gain::AudioOutput)] = 2;
        t.gains[TuningValues::GainIndex(3, TuningValues::Gain::ModOutput)] = 3;
        t.Store(image);
        QCOMPARE(test::Bytes(image, 0x0FDA, 2), Hex("3F85"));
        QCOMPARE(int(image[0x0FC1]), 1); // mode 0 (wide): disc input, mic input, audio output, mod output
        QCOMPARE(test::Bytes(image, 0x0FCE, 2), Hex("0203"));     // mode 3 (compand narrow)
        QCOMPARE(test::Bytes(image, 0x0FEC, 4), Hex("FFFFFFFF")); // not part of the values
    }

    void modelRow_data() {
        QTest::addColumn<QByteArray>("limits");
        QTest::addColumn<QByteArray>("saved");
        QTest::newRow("erased: 144-146 for both") << Hex("FFFFFFFFFFFFFFFF") << Hex("1440146014401460");
        QTest::newRow("band A upside down") << Hex("1460144043004400") << Hex("1440146014401460");
        QTest::newRow("137-174 stays") << Hex("1370174040004800") << Hex("1370174040004800");
        QTest::newRow("a low nibble is not read") << Hex("1445146514401460") << Hex("1445146514401460");
    }
    void modelRow() {
        QFETCH(QByteArray, limits);
        QFETCH(QByteArray, saved);
        MemoryImage image = test::DefaultImage();
        Put(image, 0x0C48, limits);
        QCOMPARE(test::Bytes(SavedUnchanged<ModelRow>(image), 0x0C48, 8), saved);
        QCOMPARE(test::Bytes(SavedUnchanged<ModelRow>(image), 0x0C40, 8), test::Bytes(image, 0x0C40, 8));
    }

    void modelRowBands() {
        ModelRow row;
        row.SetBands(BandLimits{{430, 144}, {440, 146}});
        MemoryImage image = test::DefaultImage();
        row.Store(image);
        QCOMPARE(test::Bytes(image, 0x0C48, 8), Hex("4300440014401460"));
        QCOMPARE(ModelRow::Load(image).Bands(),
                 std::optional<BandLimits>(BandLimits{{430, 144}, {440, 146}}));
        const LimitField damaged{{0x14, 0xA0}};
        QCOMPARE(damaged.Mhz(), std::nullopt);
    }
};

QTEST_GUILESS_MAIN(TestRegions)
#include "test_regions.moc"
