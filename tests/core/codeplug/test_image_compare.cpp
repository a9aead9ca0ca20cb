// Comparing the open configuration with the image read back from the radio: which channels and settings
// differ, named in the radio's terms.

#include "core/codeplug/channel.h"
#include "core/codeplug/channel_codec.h"
#include "core/codeplug/image_compare.h"
#include "support/default_image.h"

#include <QtTest>

#include <functional>

using namespace velor;

namespace {
// A default image with channel 12 in use on 145.5 MHz, named "REPEAT1".
MemoryImage WithChannel12() {
    MemoryImage image = test::DefaultImage();
    SetChannelUsed(image, 12, true);
    SetFreq(image, 12, Side::Rx, QStringLiteral("145.50000"));
    SetFreq(image, 12, Side::Tx, QStringLiteral("145.50000"));
    SetChannelName(image, 12, QStringLiteral("REPEAT1"));
    return image;
}

QStringList Lines(const std::vector<ImageDifference> &differences, int language) {
    QStringList lines;
    for (const ImageDifference &d : differences)
        lines << DifferenceLine(d, language);
    return lines;
}
} // namespace

class TestImageCompare : public QObject {
    Q_OBJECT

private slots:
    // Each case changes what the radio holds against the configuration and names the parts listed.
    void namesWhatDiffers() {
        const auto check = [](const char *what, const std::function<void(MemoryImage &)> &changeRadio,
                              const QStringList &english) {
            const MemoryImage mine = WithChannel12();
            MemoryImage radio = mine;
            changeRadio(radio);
            const QStringList found = Lines(CompareWritten(mine, radio), kEnglish);
            if (found != english)
                qWarning() << what << found;
            QVERIFY2(found == english, what);
        };
        check("equal", [](MemoryImage &) {}, {});
        check("tuning block is never written",
              [](MemoryImage &r) {
                  for (int a = 0x0FC0; a < kImageSize; ++a)
                      r[a] ^= 0x5A;
              },
              {});
        check("receive frequency",
              [](MemoryImage &r) { SetFreq(r, 12, Side::Rx, QStringLiteral("145.60000")); },
              {"Channel 12 (REPEAT1): RX Freq"});
        check("name on the radio", [](MemoryImage &r) { SetChannelName(r, 12, QStringLiteral("OTHER")); },
              {"Channel 12 (REPEAT1): Name"});
        check("tones and power",
              [](MemoryImage &r) {
                  r[RecordAddress(12) + 10] = 0x08; // Encode 88.5 Hz
                  r[RecordAddress(12) + 12] ^= 0x10;
              },
              {"Channel 12 (REPEAT1): Encode, TX Power"});
        check("busy lockout and VOX, by their column names",
              [](MemoryImage &r) { r[RecordAddress(12) + 12] ^= 0x05; }, {"Channel 12 (REPEAT1): BCL, Vox"});
        check("record bits no column shows", [](MemoryImage &r) { r[RecordAddress(12) + 15] = 0x00; },
              {"Channel 12 (REPEAT1): other settings"});
        check("scan list bit only", [](MemoryImage &r) { r[kScanAddMap + 1] ^= 0x08; },
              {"Channel 12 (REPEAT1): Scan Add"});
        check("channel erased on the radio", [](MemoryImage &r) { SetChannelUsed(r, 12, false); },
              {"Channel 12 (REPEAT1): empty on the radio"});
        check("channel only on the radio",
              [](MemoryImage &r) {
                  SetChannelUsed(r, 128, true);
                  SetFreq(r, 128, Side::Rx, QStringLiteral("144.00000"));
                  SetChannelName(r, 128, QStringLiteral("LAST"));
              },
              {"Channel 128 (LAST): empty in this configuration"});
        check("unnamed channel", [](MemoryImage &r) { r[RecordAddress(1)] = 0x14; }, {"Channel 1: RX Freq"});
        check("channel records and settings, in list order",
              [](MemoryImage &r) {
                  r[0x0E00] = 0x30;  // 5-tone
                  r[0x0D00] = 0x06;  // DTMF
                  r[0x0C61] ^= 0x04; // auto lock
                  r[0x0CF3] = 0x50;  // call channel
                  r[0x0C1C] ^= 0x10; // VFO B power
                  r[0x0C00] = 0x43;  // VFO A
                  r[0x0CC0] = 0x01;  // MSK
                  r[0x0C69] ^= 0x01; // side key
                  r[0x0C62] ^= 0x40; // TX stun
                  r[0x0C98] = 0x08;  // FM preset 1
                  r[0x0C50] = 'H';   // embedded message
                  r[0x0C40] = 'X';   // model identifier
                  r[0x0EA0] = 0x07;  // CTCSS table
                  r[0x0C46] = 0x01;  // owned by nothing
                  r[RecordAddress(2)] = 0x14;
              },
              {"Channel 2: RX Freq", "VFO A", "VFO B", "Call channel", "Optional Features", "DTMF", "5-Tone",
               "MSK", "DisStun", "Key Assignment", "FM Radio", "Radio Information", "Model Information",
               "Tone tables", "Byte 0x0C46"});
        check("neighbouring free bytes make one run",
              [](MemoryImage &r) {
                  r[0x0C46] = 0x01;
                  r[0x0C47] = 0x02;
              },
              {"Bytes 0x0C46-0x0C47"});
    }

    // Every single changed bit of rows 0-251 is reported, and only at its own address: nothing a write
    // sends can differ unseen.
    void everyWrittenBitIsSeen() {
        const MemoryImage mine = WithChannel12();
        for (int a = 0; a < kWrittenBytes; ++a) {
            for (int bit = 0; bit < 8; ++bit) {
                MemoryImage radio = mine;
                radio[a] ^= static_cast<uint8_t>(1u << bit);
                const auto found = CompareWritten(mine, radio);
                QVERIFY2(
                    found.size() == 1,
                    qPrintable(
                        QStringLiteral("0x%1 bit %2: %3 parts").arg(a, 4, 16).arg(bit).arg(found.size())));
                QCOMPARE(found.front().firstAddress, a);
            }
        }
    }

    // The one line that names an undo or redo step, from the configuration before and after it.
    void changeSummaries() {
        const MemoryImage start = WithChannel12();
        const auto summary = [&start](const std::function<void(MemoryImage &)> &edit, int language) {
            MemoryImage after = start;
            edit(after);
            return ChangeSummary(start, after, language);
        };
        QCOMPARE(summary([](MemoryImage &) {}, kEnglish), QString());
        QCOMPARE(
            summary([](MemoryImage &i) { SetFreq(i, 12, Side::Tx, QStringLiteral("144.90000")); }, kEnglish),
            QStringLiteral("Channel 12 (REPEAT1): TX Freq"));
        QCOMPARE(summary([](MemoryImage &i) { SetChannelUsed(i, 12, false); }, kEnglish),
                 QStringLiteral("Channel 12 (REPEAT1): deleted"));
        QCOMPARE(summary([](MemoryImage &i) { SetChannelUsed(i, 12, false); }, kChinese),
                 QStringLiteral("信道 12（REPEAT1）：删除"));
        const auto addThree = [](int count) {
            return [count](MemoryImage &i) {
                for (int c = 1; c <= count; ++c) {
                    SetChannelUsed(i, c, true);
                    SetFreq(i, c, Side::Rx, QStringLiteral("145.00000"));
                }
            };
        };
        QCOMPARE(summary(addThree(1), kEnglish), QStringLiteral("Channel 1: added"));
        QCOMPARE(summary(addThree(3), kEnglish), QStringLiteral("Channel 1, Channel 2, Channel 3"));
        QCOMPARE(summary(addThree(5), kEnglish), QStringLiteral("Channel 1 and 4 more"));
        QCOMPARE(summary(addThree(5), kChinese), QStringLiteral("信道 1 等 5 项"));
        // Deleting the channel the option row names clears that reference too: still one channel deleted.
        MemoryImage referenced = start;
        referenced[kChannelReference] = 11;
        MemoryImage erased = referenced;
        EraseChannel(erased, 12);
        QVERIFY(erased[kChannelReference] != referenced[kChannelReference]);
        QCOMPARE(ChangeSummary(referenced, erased, kEnglish),
                 QStringLiteral("Channel 12 (REPEAT1): deleted"));
        // The reference alone is an option.
        MemoryImage pointed = start;
        pointed[kChannelReference] = 11;
        QCOMPARE(ChangeSummary(start, pointed, kEnglish), QStringLiteral("Optional Features"));
        // Taking a step back names it the same way.
        MemoryImage deleted = start;
        SetChannelUsed(deleted, 12, false);
        QCOMPARE(ChangeSummary(deleted, start, kEnglish), QStringLiteral("Channel 12 (REPEAT1): added"));
    }

    void chineseTexts() {
        const MemoryImage mine = WithChannel12();
        MemoryImage radio = mine;
        SetFreq(radio, 12, Side::Rx, QStringLiteral("145.60000"));
        SetChannelName(radio, 12, QStringLiteral("OTHER"));
        radio[0x0C00] = 0x43;
        radio[0x0C47] = 0x00;
        const auto found = CompareWritten(mine, radio);
        QCOMPARE(Lines(found, kChinese),
                 QStringList({QStringLiteral("信道 12（REPEAT1）：接收频率、名称"),
                              QStringLiteral("全频信道 A"), QStringLiteral("字节 0x0C47")}));
        QCOMPARE(VerifySummary(found, kChinese), QStringLiteral("不一致：对讲机中有 3 项与本配置不同。"));
        QCOMPARE(VerifySummary({}, kChinese), QStringLiteral("一致：对讲机中的数据与本配置相同。"));
        QVERIFY(VerifySummary({}, kEnglish).startsWith(QLatin1String("Equal")));
        QVERIFY(VerifySummary(found, kEnglish).contains(QLatin1String("3 parts")));
    }
};

QTEST_GUILESS_MAIN(TestImageCompare)
#include "test_image_compare.moc"
