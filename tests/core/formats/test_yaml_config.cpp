#include "core/codeplug/channel.h"
#include "core/codeplug/options.h"
#include "core/formats/yaml_config.h"
#include "core/formats/yaml_io.h"
#include "support/default_image.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

using namespace velor;

namespace {
MemoryImage RandomImage(QRandomGenerator &random) {
    MemoryImage image;
    for (uint8_t &b : image.bytes)
        b = static_cast<uint8_t>(random.bounded(256));
    return image;
}

// An image whose bytes are mostly what the editors write, with a few random ones: the natural forms of
// every field are exercised, not only the hexadecimal fallback.
MemoryImage MostlyDefault(QRandomGenerator &random) {
    MemoryImage image = test::DefaultImage();
    for (int c = 1; c <= kChannelCount; c += 1 + random.bounded(5)) {
        Channel ch = Channel::Created(Freq::FromUnits(14400000 + 250 * random.bounded(800)));
        ch.name = ChannelNameFromText(QStringLiteral("CH%1").arg(c));
        ch.rxTone = random.bounded(2) ? Tone::Ctcss(885) : Tone::Dcs(754, random.bounded(2));
        ch.Store(image, c);
    }
    for (int i = 0; i < 20; ++i)
        image[random.bounded(kImageSize)] = static_cast<uint8_t>(random.bounded(256));
    return image;
}

// The first address where two images differ, for messages.
QString FirstDifference(const MemoryImage &a, const MemoryImage &b) {
    for (int i = 0; i < kImageSize; ++i)
        if (a[i] != b[i])
            return QStringLiteral("0x%1: %2 instead of %3")
                .arg(i, 4, 16, QLatin1Char('0'))
                .arg(b[i], 2, 16, QLatin1Char('0'))
                .arg(a[i], 2, 16, QLatin1Char('0'));
    return QString();
}

void CheckRoundTrip(const MemoryImage &image, const char *what) {
    const QByteArray text = ExportYaml(image);
    const YamlImport back = ImportYaml(text);
    QVERIFY2(back.image, qPrintable(QLatin1String(what) + QStringLiteral(": ") + back.ErrorText()));
    QVERIFY2(*back.image == image,
             qPrintable(QLatin1String(what) + QStringLiteral(": ") + FirstDifference(image, *back.image)));
    QCOMPARE(ExportYaml(*back.image), text);
}

QByteArray Bytes(const MemoryImage &image, int address, int count) {
    return image.Slice(address, count);
}
} // namespace

class TestYamlConfig : public QObject {
    Q_OBJECT

private slots:
    // Export then import gives every one of the 4096 bytes back, whatever they are.
    void roundTripIsExact() {
        MemoryImage erased, zero;
        erased.Fill(0xFF);
        CheckRoundTrip(test::DefaultImage(), "default image");
        CheckRoundTrip(erased, "erased image");
        CheckRoundTrip(zero, "zero image");
        // Values whose names the emitter must quote, and values without a name.
        MemoryImage special = test::DefaultImage();
        for (const uint8_t code : {0x0E, 0x0F, 0x10, 0xFE}) {
            special[0x0D31] = code; // intermediate code "*", "#", then unnamed ones
            special[0x0C6D] = code; // priority channel
            special[0x0D32] = code; // group code
            CheckRoundTrip(special, "special values");
        }
        QRandomGenerator random(20240);
        for (int i = 0; i < 20; ++i) {
            CheckRoundTrip(RandomImage(random), "random image");
            CheckRoundTrip(MostlyDefault(random), "edited image");
            if (QTest::currentTestFailed())
                return;
        }
    }

    // Every natural form reads back to the bytes it stands for, and every other value is written as
    // !hex: checked on the value forms directly, over all values of the small fields.
    void naturalFormsReadBack() {
        using namespace yaml;
        const auto check = [](const auto &codec, const auto &value) {
            const auto text = codec.natural(value);
            if (!text)
                return codec.parseRaw(codec.raw(value)) == value;
            return codec.parse(YAML::Node(*text)) == value;
        };
        for (int b0 = 0; b0 < 256; ++b0) {
            for (int b1 = 0; b1 < 256; ++b1) {
                const Tone tone{{uint8_t(b0), uint8_t(b1)}};
                QVERIFY2(check(ToneCodec(), tone), qPrintable(QStringLiteral("tone %1 %2").arg(b0).arg(b1)));
                const BcdPair pair{{uint8_t(b0), uint8_t(b1)}};
                QVERIFY(check(BcdTenthsCodec(), pair));
                QVERIFY(check(BcdCodeCodec(), pair));
                const LimitField limit{{uint8_t(b0), uint8_t(b1)}};
                QVERIFY(check(LimitCodec(), limit));
            }
            QVERIFY(check(ChannelNumberCodec(), b0));
            QVERIFY(check(EnumCodec(Sequence({"off", "a", "b"}), 255), b0));
            QVERIFY(check(IntCodec(255, 10, 0), b0));
        }
        QRandomGenerator random(3);
        for (int i = 0; i < 20000; ++i) {
            Freq f;
            CountedCode code;
            FiveDigitCode five;
            TextBytes<8> text;
            for (uint8_t &b : f.bytes)
                b = static_cast<uint8_t>(random.bounded(2) ? random.bounded(0xA0) : random.bounded(256));
            for (uint8_t &b : code.bytes)
                b = static_cast<uint8_t>(random.bounded(2) ? 0xFF : random.bounded(256));
            code.bytes[5] = static_cast<uint8_t>(random.bounded(20));
            for (uint8_t &b : five.bytes)
                b = static_cast<uint8_t>(random.bounded(256));
            for (uint8_t &b : text.bytes)
                b = static_cast<uint8_t>(random.bounded(4) ? 0x20 + random.bounded(0x60) : 0xFF);
            QVERIFY(check(FreqCodec(), f));
            QVERIFY(check(CodeCodec(Alphabet::Dtmf, 3, 8, 8), code));
            QVERIFY(check(CodeCodec(Alphabet::Hex, 0, 16, 10), code));
            QVERIFY(check(FiveDigitCodec(), five));
            QVERIFY(check(TextCodec<8>(8, Charset::Printable), text));
            QVERIFY(check(TextCodec<8>(6, Charset::Digits), text));
        }
    }

    // The default image reads as settings, not bytes.
    void defaultImageByName() {
        const QString text = QString::fromUtf8(ExportYaml(test::DefaultImage()));
        for (const char *line : {"velor_t3_config: 1",
                                 "identifier: \"ZT-K47\"",
                                 "band_a: {lower: 144, upper: 146}",
                                 "rx: 145.02500",
                                 "offset: 0.00000",
                                 "rx_tone: none",
                                 "power: high",
                                 "bandwidth: wide",
                                 "scrambler_number: 1",
                                 "squelch_a: 4",
                                 "time_out: 60s",
                                 "step_a: 10k",
                                 "backlight: auto",
                                 "backlight_color: blue",
                                 "power_on_display: message",
                                 "power_on_message: \"MERIDOX\"",
                                 "pin: \"000000\"",
                                 "priority_channel: none",
                                 "pf2: monitor",
                                 "id_code: \"123\"",
                                 "standard: CCIR1",
                                 "vfo: 87.50000",
                                 "step: 50k",
                                 "band: 76-108",
                                 "ramp_rate_up: 0",
                                 "0x0F04: \"0C 91 0C D1 0C 51 24 41 24 FB 23 87\"",
                                 "channels:\n  []",
                                 "tx_stun: {hex: \"FF FF FF FF FF FF\"}",
                                 "0x0C61: \"08\"  # bits 08"})
            QVERIFY2(text.contains(QLatin1String(line)), line);
        QVERIFY(!text.contains(QLatin1String("rx: {hex")));
    }

    // A text that gives only some settings: the rest are those of a new image for its bands, and a
    // listed channel has the grid's defaults for what it does not say.
    void partialTextTakesNewImageValues() {
        const YamlImport r = ImportYaml("model:\n"
                                        "  band_a: {lower: 430, upper: 440}\n"
                                        "channels:\n"
                                        "  - number: 5\n"
                                        "    name: HOME\n"
                                        "    rx: \"145.5\"\n"
                                        "  - {number: 128, rx: 144.0125, tx: 144.6125, tx_tone: d023n,"
                                        " power: low, in_use: false}\n");
        QVERIFY2(r.image, qPrintable(r.ErrorText()));
        const MemoryImage &image = *r.image;
        QCOMPARE(Bytes(image, 0x0C48, 8), QByteArray::fromHex("4300440014401460"));
        QCOMPARE(Bytes(image, 0x0C00, 4), QByteArray::fromHex("43002500")); // VFO A of the new band
        QCOMPARE(Bytes(image, 0x0040, 16), QByteArray::fromHex("1455000014550000FFFFFFFF1800FFFF"));
        QCOMPARE(Bytes(image, 0x0820, 8), QByteArray::fromHex("484F4D45FFFFFFFF"));
        QCOMPARE(Bytes(image, 0x07F0, 16), QByteArray::fromHex("1440125014461250FFFF80230800FFFF"));
        QCOMPARE(int(image[kInUseMap]), 0x10);   // channel 5
        QCOMPARE(int(image[kScanAddMap]), 0x10); // a new row is in the scan list
        QCOMPARE(int(image[kInUseMap + 15]), 0); // channel 128 listed as not in use
        QCOMPARE(int(image[kScanAddMap + 15]), 0x80);
        Codeplug plug;
        plug.bands = BandLimits{{430, 144}, {440, 146}};
        NewImage(plug);
        for (int a = 0; a < kImageSize; ++a) {
            const bool channel5 = (a >= 0x0040 && a < 0x0050) || (a >= 0x0820 && a < 0x0828);
            const bool channel128 = (a >= 0x07F0 && a < 0x0800);
            const bool maps = a == kInUseMap || a == kScanAddMap || a == kScanAddMap + 15;
            if (!channel5 && !channel128 && !maps)
                QVERIFY2(image[a] == plug.image[a], qPrintable(QString::number(a, 16)));
        }
    }

    // An edit of one value in an exported text changes exactly its bits.
    void editLandsInItsBytes_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<int>("address");
        QTest::addColumn<QByteArray>("bytes");
        const auto row = [](const char *what, const char *from, const char *to, int address,
                            const char *hex) {
            QTest::newRow(what) << QString::fromLatin1(from) << QString::fromLatin1(to) << address
                                << QByteArray::fromHex(hex);
        };
        row("squelch B", "squelch_b: 4", "squelch_b: 9", 0x0C63, "94");
        row("VFO B offset", "vfo_b:\n  rx: 145.02500\n  offset: 0.00000",
            "vfo_b:\n  rx: 145.02500\n  offset: \"0.6\"", 0x0C14, "00060000");
        row("message", "message: \"\"", "message: \"HELLO\"", 0x0C50, "48454C4C4FFF");
        row("stun", "tx: false", "tx: true", 0x0C62, "6C");
        row("DTMF ID code", "id_code: \"123\"", "id_code: \"12*#\"", 0x0D35, "12EFFFFFFFFFFFFF04");
        row("FM preset", "presets: [none,", "presets: [88.1,", 0x0C98, "08810000");
        row("5-tone standard", "standard: CCIR1", "standard: eia", 0x0E08, "0C");
        row("tuning", "ramp_rate_up: 0", "ramp_rate_up: 127", 0x0FDA, "3F80");
        row("unnamed byte", "0x0D06: \"FF\"", "0x0D06: 5A", 0x0D06, "5A");
        row("key", "pf2: monitor", "pf2: emergency_alarm", 0x0C69, "39");
        row("hex tone table entry", "ctcss: [67.0,", "ctcss: [{hex: 12 34},", 0x0EA0, "1234");
        row("tagged hex of earlier texts", "ctcss: [67.0,", "ctcss: [!hex 12 34,", 0x0EA0, "1234");
    }
    void editLandsInItsBytes() {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(int, address);
        QFETCH(QByteArray, bytes);
        QString text = QString::fromUtf8(ExportYaml(test::DefaultImage()));
        QVERIFY2(text.count(from) == 1, qPrintable(from));
        text.replace(from, to);
        const YamlImport r = ImportYaml(text.toUtf8());
        QVERIFY2(r.image, qPrintable(r.ErrorText()));
        MemoryImage expected = test::DefaultImage();
        expected.Write(address, reinterpret_cast<const uint8_t *>(bytes.constData()),
                       static_cast<int>(bytes.size()));
        QVERIFY2(*r.image == expected, qPrintable(FirstDifference(expected, *r.image)));
    }

    void frequenciesAsNumbersOrStrings() {
        for (const char *rx : {"145.025", "\"145.025\"", "'145.02500'", "145.0250000", "145.025  "}) {
            const YamlImport r = ImportYaml(QByteArray("channels: [{number: 1, rx: ") + rx + "}]");
            QVERIFY2(r.image, rx);
            QCOMPARE(Bytes(*r.image, 0, 4), QByteArray::fromHex("14502500"));
        }
    }

    // Refused texts name the line and the key path.
    void refusals_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("message");
        const auto row = [](const char *what, const char *text, int line, const char *path,
                            const char *message) {
            QTest::newRow(what) << QByteArray(text) << line << QString::fromLatin1(path)
                                << QString::fromLatin1(message);
        };
        row("syntax", "options:\n  squelch_a: [4\n", 3, "", "end of sequence");
        row("unknown top-level key", "velor_t3_config: 1\nchanels: []\n", 2, "chanels", "unknown key");
        row("unknown nested key", "options:\n  squelch_a: 4\n  squelch_c: 4\n", 3, "options.squelch_c",
            "unknown key");
        row("repeated key", "stun:\n  tx: true\n  tx: false\n", 3, "stun", "repeated key 'tx'");
        row("wrong type", "options:\n  squelch_a: {a: 1}\n", 2, "options.squelch_a",
            "expected a single value");
        row("section not a map", "dtmf: 5\n", 1, "dtmf", "expected a map");
        row("out of range", "options:\n  squelch_a: 16\n", 2, "options.squelch_a", "from 0 to 15");
        row("frequency too precise", "vfo_b:\n  rx: 145.000001\n", 2, "vfo_b.rx", "at most five decimals");
        row("frequency too high", "channels:\n  - number: 3\n    rx: 1000\n", 3, "channels[0].rx",
            "below 1000");
        row("name too long", "channels:\n  - {number: 3, name: ABCDEFGHI}\n", 2, "channels[0].name",
            "at most 8 characters");
        row("channel number", "channels:\n  - {number: 129}\n", 2, "channels[0].number", "from 1 to 128");
        row("channel without number", "channels:\n  - {rx: 145}\n", 2, "channels[0]", "needs its number");
        row("channel twice", "channels:\n  - {number: 2}\n  - {number: 2}\n", 3, "channels[1]",
            "listed twice");
        row("unknown enum", "channels:\n  - {number: 2, power: medium}\n", 2, "channels[0].power",
            "one of: low, high");
        row("bad tone", "call_channel:\n  rx_tone: D02N\n", 2, "call_channel.rx_tone", "DCS code");
        row("short DTMF code", "dtmf:\n  tx_stun: \"12\"\n", 2, "dtmf.tx_stun", "3 to 8 characters");
        row("bad DTMF character", "dtmf:\n  autodial: [\"12E\"]\n", 2, "dtmf.autodial[0]", "DTMF characters");
        row("too many list entries", "fm_radio:\n  presets: [1,2,3,4,5,6,7,8,9,10,11]\n", 2,
            "fm_radio.presets", "at most 10 entries");
        row("hex of the wrong size", "vfo_a:\n  rx: {hex: 14 50 25}\n", 2, "vfo_a.rx", "4 bytes");
        row("hex that is not hex", "vfo_a:\n  rx: {hex: 14 5G 25 00}\n", 2, "vfo_a.rx", "hexadecimal digits");
        row("hex beside another key", "vfo_a:\n  rx: {hex: 14 50 25 00, mhz: 145}\n", 2, "vfo_a.rx",
            "{hex: \"..\"}");
        row("hex as a list", "vfo_a:\n  rx: {hex: [14, 50, 25, 00]}\n", 2, "vfo_a.rx", "hexadecimal digits");
        row("tagged hex of the wrong size", "vfo_a:\n  rx: !hex 14 50 25\n", 2, "vfo_a.rx", "4 bytes");
        row("tagged hex that is not hex", "vfo_a:\n  rx: !hex 14 5G 25 00\n", 2, "vfo_a.rx",
            "hexadecimal digits");
        row("unknown tag", "vfo_a:\n  rx: !freq 145\n", 2, "vfo_a.rx", "unknown tag");
        row("unnamed bits that belong to a setting", "options:\n  unnamed:\n    0x0C61: FF\n", 3,
            "options.unnamed.0x0C61", "belong to named settings");
        row("unnamed address outside the section", "dtmf:\n  unnamed:\n    0x0E00: 00\n", 3,
            "dtmf.unnamed.0x0E00", "address");
        row("version", "velor_t3_config: 2\n", 1, "velor_t3_config", "from 1 to 1");
        row("not a map", "- 1\n- 2\n", 1, "", "expected a map of sections");
        row("PIN of letters", "options:\n  pin: \"12AB\"\n", 2, "options.pin", "only digits");
        row("DTMF PTT ID code of letters", "options:\n  ptt_id_type: dtmf\n  ptt_id_bot: \"12G\"\n", 3,
            "options.ptt_id_bot", "only the digits 0-9 and A-F");
        // Line ends of a CR alone count lines as LF does.
        row("CR line ends", "velor_t3_config: 1\roptions:\r  squelch_a: 16\r", 3, "options.squelch_a",
            "from 0 to 15");
        row("mixed line ends", "velor_t3_config: 1\r\noptions:\r  squelch_c: 4\n", 3, "options.squelch_c",
            "unknown key");
        row("nested too deeply",
            "options:\n  squelch_a: [[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[4]]]]]]]]]]]]]]]]]]]]]]]]]]]]"
            "]]]]]]]\n",
            2, "", "nested too deeply");
    }
    void refusals() {
        QFETCH(QByteArray, text);
        QFETCH(int, line);
        QFETCH(QString, path);
        QFETCH(QString, message);
        const YamlImport r = ImportYaml(text);
        QVERIFY(!r.image);
        QCOMPARE(r.line, line);
        QCOMPARE(r.path, path);
        QVERIFY2(r.message.contains(message), qPrintable(r.message));
        // The Chinese window is told the same place in its own words.
        const YamlImport zh = ImportYaml(text, kChinese);
        QVERIFY(!zh.image);
        QCOMPARE(zh.line, line);
        QCOMPARE(zh.path, path);
        const bool chinese = std::any_of(zh.message.begin(), zh.message.end(), [](QChar c) {
            return c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF;
        });
        QVERIFY2(chinese && zh.message != r.message, qPrintable(zh.message));
    }

    void chineseRefusals() {
        const auto said = [](const QByteArray &text) { return ImportYaml(text, kChinese).message; };
        QCOMPARE(said("options:\n  squelch_c: 4\n"), QStringLiteral("未知的键"));
        QCOMPARE(said("options:\n  squelch_a: 16\n"), QStringLiteral("应为 0 到 15 之间的整数"));
        QCOMPARE(said("stun:\n  tx: true\n  tx: false\n"), QStringLiteral("重复的键 'tx'"));
        QCOMPARE(said("---\na: 1\n---\nb: 2\n"), QStringLiteral("文本包含多个文档"));
        QCOMPARE(said("stun: &s\n  tx: true\nkey_assignment: *s\n"), QStringLiteral("不接受别名（*name）"));
        QCOMPARE(said(QByteArray(kMaxYamlSize + 1, ' ')), QStringLiteral("文本大于 1048576 字节"));
        QVERIFY(said("options:\n  squelch_a: [4\n").startsWith(QStringLiteral("YAML 语法错误：")));
    }

    void junkIsRefused() {
        QRandomGenerator random(7);
        for (int i = 0; i < 200; ++i) {
            QByteArray junk(random.bounded(1, 400), '\0');
            for (char &c : junk)
                c = static_cast<char>(random.bounded(256));
            const YamlImport r = ImportYaml(junk);
            QVERIFY(!r.image || r.message.isEmpty());
        }
        QVERIFY(!ImportYaml(QByteArray()).image);
        QVERIFY(!ImportYaml("---\na: 1\n---\nb: 2\n").image);
        QVERIFY(!ImportYaml("stun: &s\n  tx: true\nkey_assignment: *s\n").image);
        QVERIFY(!ImportYaml(QByteArray(kMaxYamlSize + 1, ' ')).image);
        QVERIFY(!ImportYaml(QByteArray(5000, '[')).image);
    }

    // However deep a text nests, it is refused as nested too deeply, in either language.
    void deepNestingIsNamed() {
        for (const QByteArray &text : {QByteArray(5000, '['), QByteArray(100000, '['),
                                       QByteArray("a:\n") + QByteArray(3000, '{').replace("{", "{b: ")}) {
            const YamlImport r = ImportYaml(text);
            QVERIFY(!r.image);
            QCOMPARE(r.line, 1 + int(text.startsWith("a:")));
            QVERIFY2(r.message.contains(QLatin1String("nested too deeply")), qPrintable(r.message));
            QCOMPARE(ImportYaml(text, kChinese).message, QStringLiteral("文本嵌套太深，不是配置"));
        }
    }

    // Whatever line ends a text has, it reads the same.
    void lineEnds() {
        QRandomGenerator random(5);
        const MemoryImage image = MostlyDefault(random);
        const QByteArray lf = ExportYaml(image);
        for (const QByteArray &text :
             {QByteArray(lf).replace("\n", "\r\n"), QByteArray(lf).replace("\n", "\r")}) {
            const YamlImport r = ImportYaml(text);
            QVERIFY2(r.image, qPrintable(r.ErrorText()));
            QVERIFY(*r.image == image);
        }
    }

    // A key or a value of any length is shortened in a refusal.
    void longValuesAreElided() {
        const QByteArray longKey(200000, 'k');
        const QList<QByteArray> texts{
            "options:\n  " + longKey + ": 4\n",
            "stun:\n  " + longKey + ": 1\n  " + longKey + ": 2\n",
            "options:\n  unnamed:\n    " + longKey + ": FF\n",
            "vfo_a:\n  rx: !" + longKey + " 145\n",
            "message: \"" + QByteArray(100000, 'M') + "\"\n",
        };
        for (const QByteArray &text : texts) {
            const YamlImport r = ImportYaml(text);
            QVERIFY(!r.image);
            QVERIFY2(r.ErrorText().size() < 200, qPrintable(r.ErrorText().left(300)));
        }
    }

    // Every value without a name is written as a plain map {hex: "..."}: the text is plain YAML that a
    // standard safe loader takes (no application tags), and texts written with the tag !hex still read
    // to the same bytes.
    void hexFormIsPlainYaml() {
        QRandomGenerator random(99);
        QTemporaryDir dir;
        QStringList files;
        for (int i = 0; i < 6; ++i) {
            const MemoryImage image = i % 2 ? RandomImage(random) : MostlyDefault(random);
            const QByteArray text = ExportYaml(image);
            QVERIFY(text.contains("{hex: \""));
            QVERIFY(!text.contains('!'));
            // The same text as the first versions wrote it.
            QString tagged = QString::fromUtf8(text);
            tagged.replace(QRegularExpression(QStringLiteral("\\{hex: (\"[0-9A-F ]*\")\\}")),
                           QStringLiteral("!hex \\1"));
            QVERIFY(tagged.contains(QLatin1String("!hex \"")));
            const YamlImport old = ImportYaml(tagged.toUtf8());
            QVERIFY2(old.image, qPrintable(old.ErrorText()));
            QVERIFY2(*old.image == image, qPrintable(FirstDifference(image, *old.image)));
            files << dir.filePath(QStringLiteral("c%1.yaml").arg(i));
            QFile f(files.back());
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write(text) == text.size());
        }
        QProcess python;
        python.start(QStringLiteral("python3"),
                     QStringList{QStringLiteral("-c"),
                                 QStringLiteral("import sys, yaml\n"
                                                "for name in sys.argv[1:]:\n"
                                                "    with open(name, encoding='utf-8') as f:\n"
                                                "        data = yaml.safe_load(f)\n"
                                                "    assert isinstance(data['model'], dict), name\n"
                                                "print(len(sys.argv) - 1)\n")} +
                         files);
        QVERIFY2(python.waitForFinished(60000), "python3 with its yaml module is needed (scripts/deps.sh)");
        QVERIFY2(python.exitCode() == 0, python.readAllStandardError().constData());
        QCOMPARE(python.readAllStandardOutput().trimmed(), QByteArray::number(files.size()));
    }

    // Band limits that are not valid and channels outside the bands are taken byte for byte, and named
    // with their line and key path.
    void outOfBandWarnings_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("warnings"); // "LINE: PATH: start of the message"
        QTest::addColumn<int>("address");          // where the given bytes land
        QTest::addColumn<QByteArray>("bytes");
        const auto row = [](const char *what, const char *text, const QStringList &warnings, int address,
                            const char *hex) {
            QTest::newRow(what) << QByteArray(text) << warnings << address << QByteArray::fromHex(hex);
        };
        row("lower above upper", "model:\n  band_a: {lower: 150, upper: 140}\n",
            {"2: model.band_a: invalid band limits (lower 150 MHz, upper 140 MHz): the radio falls back to "
             "144-146 MHz"},
            0x0C48, "15001400");
        row("lower equal to upper", "model:\n  band_b:\n    lower: 146\n    upper: 146\n",
            {"3: model.band_b: invalid band limits (lower 146 MHz, upper 146 MHz)"}, 0x0C4C, "14601460");
        row("only the lower given, above the default upper", "model:\n  band_a: {lower: 430}\n",
            {"2: model.band_a: invalid band limits (lower 430 MHz, upper 146 MHz)"}, 0x0C48, "43001460");
        row("limit not decimal", "model:\n  band_b: {lower: {hex: \"AB CD\"}, upper: 440}\n",
            {"2: model.band_b: invalid band limits (lower not decimal, upper 440 MHz)"}, 0x0C4C, "ABCD4400");
        row("channel above its band", "channels:\n  - {number: 5, rx: 150}\n",
            {"2: channels[0].rx: channel 5: 150.00000 MHz is outside 144–146 MHz; kept as given"}, 0x0040,
            "1500000015000000");
        row("channel on the upper limit",
            "model:\n  band_b: {lower: 430, upper: 440}\nchannels:\n  - number: 1\n  - number: 2\n"
            "    rx: 440\n",
            {"6: channels[1].rx: channel 2: 440.00000 MHz is outside 144–146 / 430–440 MHz"}, 0x0010,
            "44000000");
        row("transmit outside", "channels:\n  - number: 2\n    rx: 145\n    tx: 440.0125\n",
            {"4: channels[0].tx: channel 2: 440.01250 MHz is outside 144–146 MHz"}, 0x0014, "44001250");
        row("invalid limits judge channels against the fallback",
            "model:\n  band_a: {lower: 440, upper: 430}\nchannels:\n  - {number: 1, rx: 145}\n"
            "  - {number: 3, rx: 435}\n",
            {"2: model.band_a: invalid band limits", "5: channels[1].rx: channel 3: 435.00000 MHz is outside "
                                                     "144–146 MHz"},
            0x0020, "43500000");
        row("a channel not in use says nothing", "channels:\n  - {number: 1, rx: 150, in_use: false}\n", {},
            0x0000, "15000000");
        row("a frequency in the hex form says nothing",
            "channels:\n  - {number: 1, rx: {hex: 1A 00 00 00}}\n", {}, 0x0000, "1A000000");
        row("inside the bands", "channels:\n  - {number: 1, rx: 144, tx: 145.99500}\n", {}, 0x0000,
            "1440000014599500");
    }
    void outOfBandWarnings() {
        QFETCH(QByteArray, text);
        QFETCH(QStringList, warnings);
        QFETCH(int, address);
        QFETCH(QByteArray, bytes);
        const YamlImport r = ImportYaml(text);
        QVERIFY2(r.image, qPrintable(r.ErrorText()));
        QCOMPARE(Bytes(*r.image, address, int(bytes.size())).toHex(' '), bytes.toHex(' '));
        QStringList got;
        for (const YamlNote &note : r.warnings)
            got << note.Text();
        QCOMPARE(got.size(), warnings.size());
        for (int i = 0; i < warnings.size(); ++i)
            QVERIFY2(got[i].startsWith(warnings[i]), qPrintable(got[i]));
        // In Chinese for the Chinese window, at the same places.
        const YamlImport zh = ImportYaml(text, kChinese);
        QCOMPARE(zh.warnings.size(), r.warnings.size());
        for (int i = 0; i < zh.warnings.size(); ++i) {
            QCOMPARE(zh.warnings[i].path, r.warnings[i].path);
            QVERIFY2(zh.warnings[i].message.contains(QStringLiteral("频段限值无效")) ||
                         zh.warnings[i].message.contains(QStringLiteral("超出")),
                     qPrintable(zh.warnings[i].message));
        }
        // The exported text of such an image reads back to it, with warnings again.
        const YamlImport again = ImportYaml(ExportYaml(*r.image));
        QVERIFY(again.image && *again.image == *r.image);
        QCOMPARE(again.warnings.isEmpty(), r.warnings.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestYamlConfig)
#include "test_yaml_config.moc"
