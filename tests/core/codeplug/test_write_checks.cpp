#include "core/codeplug/channel_codec.h"
#include "core/codeplug/write_checks.h"
#include "support/default_image.h"

#include <QtTest>

using namespace velor;

class TestWriteChecks : public QObject {
    Q_OBJECT

    // Puts a used channel with raw record bytes 0-11 (frequencies and tones) into the image.
    static void Channel(MemoryImage &image, int c, std::initializer_list<uint8_t> bytes) {
        image.Write(RecordAddress(c), bytes);
        image[RecordAddress(c) + 12] = 0x18;
        image[RecordAddress(c) + 13] = 0x00;
        SetChannelUsed(image, c, true);
    }
    static constexpr std::initializer_list<uint8_t> k145_5{0x14, 0x55, 0x00, 0x00, 0x14, 0x55,
                                                           0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF};

private slots:
    void problems() {
        using K = WriteProblem::Kind;
        const BandLimits vhf;                          // 144-146 on both bands
        const BandLimits dual{{144, 430}, {146, 440}}; // A VHF, B UHF
        struct Expected {
            K kind;
            QList<int> channels;
        };
        const auto check = [](const char *what, const MemoryImage &image, const BandLimits &bands,
                              const std::vector<Expected> &expected) {
            const std::vector<WriteProblem> found = CheckBeforeWrite(image, bands);
            QVERIFY2(found.size() == expected.size(), what);
            for (size_t i = 0; i < found.size(); ++i) {
                QVERIFY2(found[i].kind == expected[i].kind, what);
                QVERIFY2(found[i].channels == expected[i].channels, what);
                QVERIFY2(!found[i].Text(0).isEmpty(), what);
            }
        };
        const MemoryImage def = test::DefaultImage();
        check("default image", def, vhf, {});

        MemoryImage image = def;
        Channel(image, 1, {0x14, 0x55, 0x00, 0x00, 0x43, 0x50, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF});
        check("cross-band inside the bands", image, dual, {});
        check("UHF transmit on a VHF radio", image, vhf, {{K::TxOutsideBands, {1}}});
        Channel(image, 1, {0x14, 0x55, 0x00, 0x00, 0x14, 0x60, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF});
        check("the upper limit itself is outside", image, vhf, {{K::TxOutsideBands, {1}}});
        Channel(image, 1, {0x14, 0x55, 0x00, 0x00, 0x1A, 0x55, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF});
        check("digits that are not decimal", image, vhf, {{K::TxOutsideBands, {1}}});
        Channel(image, 1, {0x14, 0x55, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
        check("no transmit frequency", image, vhf, {});
        SetChannelUsed(image, 1, false);
        image.Write(RecordAddress(1), {0x43, 0x50, 0x00, 0x00, 0x43, 0x50, 0x00, 0x00});
        check("a channel not in use is not the radio's concern", image, vhf, {});

        // A frequency stored outside the bands is kept as stored: the receive side is named too.
        Channel(image, 1, {0x14, 0x70, 0x00, 0x00, 0x14, 0x70, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF});
        check("receive and transmit above the band", image, vhf,
              {{K::RxOutsideBands, {1}}, {K::TxOutsideBands, {1}}});
        Channel(image, 1, {0x14, 0x60, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
        check("receive on the upper limit", image, vhf, {{K::RxOutsideBands, {1}}});

        image = def;
        image.Write(RecordAddress(kRecordCall) + 4, {0x43, 0x00, 0x25, 0x00});
        check("call channel", image, vhf, {{K::TxOutsideBands, {0}}});
        image.Write(RecordAddress(kRecordCall), {0x13, 0x80, 0x00, 0x00});
        check("call channel receiving outside too", image, vhf,
              {{K::RxOutsideBands, {0}}, {K::TxOutsideBands, {0}}});
        image = def;
        image.Write(RecordAddress(kRecordVfoB), {0x43, 0x50, 0x00, 0x00, 0x43, 0x50, 0x00, 0x00});
        check("VFO B receives outside; its offset is no frequency", image, vhf,
              {{K::RxOutsideBands, {kRecordVfoB}}});

        image = def;
        image[0x0C6D] = 4;
        check("priority on an empty channel", image, vhf, {{K::EmptyPriority, {5}}});
        Channel(image, 5, k145_5);
        check("priority on a used channel", image, vhf, {});
        image[0x0C6D] = 200;
        check("priority past the last channel", image, vhf, {{K::EmptyPriority, {201}}});

        image = def;
        Channel(image, 17, k145_5);
        Channel(image, 3, k145_5);
        Channel(image, 9, {0x14, 0x55, 0x00, 0x00, 0x14, 0x55, 0x00, 0x00, 0x08, 0x85, 0xFF, 0xFF});
        check("same frequency and tones", image, vhf, {{K::SameChannel, {3, 17}}});
        Channel(image, 20, {0x14, 0x55, 0x00, 0x00, 0x14, 0x55, 0x00, 0x00, 0x08, 0xFF, 0xFF, 0x12});
        check("a tone with an erased byte is no tone", image, vhf, {{K::SameChannel, {3, 17, 20}}});
        Channel(image, 2, {0x14, 0x55, 0x00, 0x00, 0x14, 0x55, 0x00, 0x00, 0x08, 0x85, 0xFF, 0xFF});
        Channel(image, 4, {0x43, 0x50, 0x00, 0x00, 0x43, 0x50, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF});
        image[0x0C6D] = 99;
        check("all kinds, in order", image, vhf,
              {{K::RxOutsideBands, {4}},
               {K::TxOutsideBands, {4}},
               {K::EmptyPriority, {100}},
               {K::SameChannel, {2, 9}},
               {K::SameChannel, {3, 17, 20}}});
    }

    void texts() {
        MemoryImage image = test::DefaultImage();
        Channel(image, 3, k145_5);
        Channel(image, 17, k145_5);
        Channel(image, 4, {0x14, 0x55, 0x00, 0x00, 0x43, 0x95, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF});
        Channel(image, 5, {0x14, 0x70, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
        image.Write(RecordAddress(kRecordVfoA), {0x14, 0x70, 0x00, 0x00});
        image[0x0C6D] = 6;
        const BandLimits dual{{144, 400}, {146, 420}};
        const auto texts = [&](int language) {
            QStringList lines;
            for (const WriteProblem &p : CheckBeforeWrite(image, dual))
                lines << p.Text(language);
            return lines;
        };
        QCOMPARE(texts(0),
                 (QStringList{QStringLiteral("CH 4: TX 439.50000 MHz is outside 144–146 / 400–420 MHz"),
                              QStringLiteral("CH 5: RX 147.00000 MHz is outside 144–146 / 400–420 MHz"),
                              QStringLiteral("VFO-A: RX 147.00000 MHz is outside 144–146 / 400–420 MHz"),
                              QStringLiteral("The priority channel CH 7 is empty"),
                              QStringLiteral("CH 3 and CH 17 have the same frequencies and tones")}));
        QCOMPARE(texts(1),
                 (QStringList{QStringLiteral("信道 4：发射频率 439.50000 MHz 超出 144–146 / 400–420 MHz"),
                              QStringLiteral("信道 5：接收频率 147.00000 MHz 超出 144–146 / 400–420 MHz"),
                              QStringLiteral("全频信道-A：接收频率 147.00000 MHz 超出 144–146 / 400–420 MHz"),
                              QStringLiteral("优先信道 7 是空信道"),
                              QStringLiteral("信道 3、17 的频率和亚音完全相同")}));
        QCOMPARE(CheckBeforeWrite(image, BandLimits{}).front().Text(0),
                 QStringLiteral("CH 4: TX 439.50000 MHz is outside 144–146 MHz"));
    }
};

QTEST_GUILESS_MAIN(TestWriteChecks)
#include "test_write_checks.moc"
