// Two configurations compared item by item: every kind of item with both values, in both languages, and
// each item's value taken from the other configuration, byte for byte.

#include "core/codeplug/channel.h"
#include "core/codeplug/channel_codec.h"
#include "core/codeplug/dtmf_settings.h"
#include "core/codeplug/fm_radio.h"
#include "core/codeplug/item_compare.h"
#include "core/codeplug/model_row.h"
#include "core/codeplug/msk_settings.h"
#include "core/codeplug/options.h"
#include "core/codeplug/small_settings.h"
#include "core/i18n/tr.h"
#include "support/default_image.h"

#include <QRandomGenerator>
#include <QtTest>

#include <functional>

using namespace velor;

namespace {
// A default image with channel 12 in use on 145.5 MHz, named "REPEAT1".
MemoryImage WithChannel12() {
    MemoryImage image = test::DefaultImage();
    SetChannelUsed(image, 12, true);
    SetFreq(image, 12, velor::Side::Rx, QStringLiteral("145.50000"));
    SetFreq(image, 12, velor::Side::Tx, QStringLiteral("145.50000"));
    SetChannelName(image, 12, QStringLiteral("REPEAT1"));
    return image;
}

QStringList Lines(const std::vector<ItemDifference> &items, int language) {
    QStringList lines;
    for (const ItemDifference &d : items)
        lines << ItemLine(d, language);
    return lines;
}

template <class R> std::function<void(MemoryImage &)> Region(std::function<void(R &)> change) {
    return [change](MemoryImage &m) {
        R r = R::Load(m);
        change(r);
        r.Store(m);
    };
}

using Change = std::function<void(MemoryImage &)>;
} // namespace

class TestItemCompare : public QObject {
    Q_OBJECT

private slots:
    // Each case changes the other configuration and expects one line per item, both values shown; then
    // every item taken from the other makes the two the same, byte for byte.
    void namesEveryKindOfItem() {
        const auto check = [](const char *what, const Change &change, const QStringList &english,
                              const QStringList &chinese = {}) {
            const MemoryImage mine = WithChannel12();
            MemoryImage other = mine;
            change(other);
            const std::vector<ItemDifference> items = CompareItems(mine, other);
            const QStringList found = Lines(items, kEnglish);
            if (found != english)
                qWarning() << what << found;
            QVERIFY2(found == english, what);
            if (!chinese.isEmpty()) {
                const QStringList zh = Lines(items, kChinese);
                if (zh != chinese)
                    qWarning() << what << zh;
                QVERIFY2(zh == chinese, what);
            }
            MemoryImage taken = mine;
            TakeItems(items, taken, other);
            QVERIFY2(taken == other, what);
        };
        check("equal", [](MemoryImage &) {}, {});
        check("receive frequency",
              [](MemoryImage &m) { SetFreq(m, 12, velor::Side::Rx, QStringLiteral("145.60000")); },
              {"Channel 12 (REPEAT1): RX Freq 145.50000 → 145.60000"},
              {"信道 12（REPEAT1）：接收频率 145.50000 → 145.60000"});
        check("name", [](MemoryImage &m) { SetChannelName(m, 12, QStringLiteral("OTHER")); },
              {"Channel 12 (REPEAT1): Name REPEAT1 → OTHER"});
        check("tone and power, one item each",
              [](MemoryImage &m) {
                  m[RecordAddress(12) + 10] = 0x08; // Encode 88.5 Hz
                  m[RecordAddress(12) + 11] = 0x85;
                  m[RecordAddress(12) + 12] ^= 0x10;
              },
              {"Channel 12 (REPEAT1): Encode None → 88.5", "Channel 12 (REPEAT1): TX Power High → Low"});
        check("record bits no column shows", [](MemoryImage &m) { m[RecordAddress(12) + 15] = 0x00; },
              {"Channel 12 (REPEAT1): other settings 14 55 00 00 14 55 00 00 FF FF FF FF FF FF FF FF → "
               "14 55 00 00 14 55 00 00 FF FF FF FF FF FF FF 00"});
        check("channel only in the other",
              [](MemoryImage &m) {
                  SetChannelUsed(m, 128, true);
                  SetFreq(m, 128, velor::Side::Rx, QStringLiteral("144.00000"));
                  SetChannelName(m, 128, QStringLiteral("LAST"));
              },
              {"Channel 128 (LAST): empty → 144.00000 LAST"}, {"信道 128（LAST）：空 → 144.00000 LAST"});
        check("channel empty in the other", [](MemoryImage &m) { EraseChannel(m, 12); },
              {"Channel 12 (REPEAT1): 145.50000 REPEAT1 → empty"});
        check("VFO A",
              [](MemoryImage &m) {
                  VfoRecord v = VfoRecord::Load(m, 0);
                  v.rx = Freq::FromUnits(14500000);
                  v.Store(m, 0);
              },
              {"VFO A: RX Freq 145.02500 → 145.00000"});
        check("squelch", Region<Options>([](Options &o) { o.squelchA = 5; }),
              {"Optional Features: Squelch Level-A 4 → 5"}, {"可选功能：静噪等级-A 4 → 5"});
        check("power-on message",
              Region<Options>([](Options &o) { o.SetPowerOnMessage(QStringLiteral("HELLO")); }),
              {"Optional Features: PowerOn Msg MERIDOX → HELLO"});
        check("a stored value the window shows as another", [](MemoryImage &m) { m[0x0C66] = 9; },
              {"Optional Features: VOX Delay Time 2sec → 2sec (stored 9)"});
        check("switch", Region<Stun>([](Stun &s) { s.tx = true; }), {"DisStun: Tx Stun Off → On"});
        check("side key",
              Region<KeyAssignment>([](KeyAssignment &k) { k.pf2 = KeyFunction::EmergencyAlarm; }),
              {"Key Assignment: PF2 Monitor Momentary → Emergency Alarm"});
        check("message, which has no caption",
              Region<EmbeddedMessage>([](EmbeddedMessage &e) { e.SetText(QStringLiteral("CLUB")); }),
              {"Radio Information: Message (empty) → CLUB"}, {"本机信息：信息 （空） → CLUB"});
        check("DTMF autodial",
              Region<DtmfSettings>([](DtmfSettings &d) { d.autodial[2] = CountedCode::FromDtmf("123#"); }),
              {"DTMF: Autodial 3 (empty) → 123#"});
        check("FM preset", Region<FmRadio>([](FmRadio &f) { f.presets[0] = Freq::FromUnits(9810000); }),
              {"FM Radio: Preset 1 (empty) → 98.10000"});
        check("MSK call list",
              Region<MskSettings>([](MskSettings &s) { s.SetText(4, QStringLiteral("12AB")); }),
              {"MSK: Call list ID 4 (empty) → 12AB"});
        check("band limits", Region<ModelRow>([](ModelRow &r) {
                  r.SetBands({{136, 400}, {174, 480}});
              }),
              {"Model Information: Band A 144-146 MHz → 136-174 MHz",
               "Model Information: Band B 144-146 MHz → 400-480 MHz"});
        check("tone table bytes", [](MemoryImage &m) { m[0x0EA0] = 0x12; },
              {"Tone tables: Byte 0x0EA0 06 → 12"});
        check("bits no setting owns", [](MemoryImage &m) { m[0x0C61] ^= 0x08; }, {"Byte 0x0C61: 58 → 50"},
              {"字节 0x0C61：58 → 50"});
        check("a run of bytes",
              [](MemoryImage &m) {
                  m.Write(0x0FF0, {0x01, 0x02});
              },
              {"Bytes 0x0FF0-0x0FF1: FF FF → 01 02"});
    }

    // Taking one item changes that item only: the others stay listed, each with its values.
    void takingOneItemLeavesTheOthers() {
        const MemoryImage mine = WithChannel12();
        MemoryImage other = mine;
        SetFreq(other, 12, velor::Side::Rx, QStringLiteral("145.60000"));
        SetChannelName(other, 12, QStringLiteral("OTHER"));
        other[RecordAddress(12) + 12] ^= 0x10;
        Region<Options>([](Options &o) { o.squelchA = 5; })(other);
        other[0x0C61] ^= 0x08;
        // The item and its values (a channel's part is named after its name, which may have been taken).
        const auto items_ = [](const std::vector<ItemDifference> &items) {
            QStringList words;
            for (const ItemDifference &d : items)
                words << d.Item(kEnglish) + ' ' + d.Value(CompareSide::Left, kEnglish) + ' ' +
                             d.Value(CompareSide::Right, kEnglish);
            return words;
        };
        const std::vector<ItemDifference> items = CompareItems(mine, other);
        QCOMPARE(items.size(), size_t(5));
        for (size_t i = 0; i < items.size(); ++i) {
            MemoryImage taken = mine;
            items[i].take(taken, other);
            QStringList rest = items_(items);
            rest.removeAt(qsizetype(i));
            QCOMPARE(items_(CompareItems(taken, other)), rest);
        }
        QCOMPARE(items[0].group, ItemGroup::Channels);
        QCOMPARE(items[3].group, ItemGroup::Settings);
        QCOMPARE(items[4].group, ItemGroup::Bytes);
    }

    // Whatever the two images hold, taking every item makes one the other, byte for byte, and no item is
    // listed twice.
    void takingEveryItemOfAnyTwoImages() {
        QRandomGenerator random(20240517);
        for (int round = 0; round < 20; ++round) {
            MemoryImage a = WithChannel12(), b = WithChannel12();
            for (int i = 0; i < 200; ++i) {
                b[int(random.bounded(kImageSize))] = uint8_t(random.bounded(256));
                if (round % 2)
                    a[int(random.bounded(kImageSize))] = uint8_t(random.bounded(256));
            }
            const std::vector<ItemDifference> items = CompareItems(a, b);
            QVERIFY(!items.empty());
            const QStringList lines = Lines(items, kEnglish);
            QCOMPARE(QSet<QString>(lines.begin(), lines.end()).size(), lines.size());
            for (const ItemDifference &d : items) {
                QVERIFY(!d.Part(kEnglish).isEmpty());
                QVERIFY(!d.Part(kChinese).isEmpty());
            }
            MemoryImage taken = a;
            TakeItems(items, taken, b);
            QVERIFY2(taken == b, qPrintable(QStringLiteral("round %1").arg(round)));
            QVERIFY(CompareItems(taken, b).empty());
        }
    }

    void hexRows() {
        MemoryImage a = test::DefaultImage(), b = a;
        b[0x0C63] = 0x45;
        const QStringList rows = HexRowDiff(a, b);
        QCOMPARE(rows.size(), 2);
        QVERIFY(rows[0].startsWith(QStringLiteral("0C60  <")));
        QVERIFY(rows[0].contains(QStringLiteral("44*")));
        QVERIFY(rows[1].contains(QStringLiteral("45*")));
        QVERIFY(HexRowDiff(a, a).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestItemCompare)
#include "test_item_compare.moc"
