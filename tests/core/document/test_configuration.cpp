#include "core/codeplug/channel.h"
#include "core/document/configuration.h"

#include <QRandomGenerator>
#include <QtTest>

using namespace velor;

// The configuration as the editors write it back, and whether it changed since the snapshot.
class TestConfiguration : public QObject {
    Q_OBJECT

private slots:
    // Normalising touches only the channel, VFO and call records (and the option byte naming an erased
    // channel), never the frequencies of a record that stays, and normalising twice changes nothing more.
    void asWrittenTouchesRecordsOnlyAndOnce() {
        QRandomGenerator random(77);
        for (int round = 0; round < 20; ++round) {
            MemoryImage image;
            for (uint8_t &b : image.bytes)
                b = static_cast<uint8_t>(random.bounded(256));
            const MemoryImage written = AsWritten(image);
            QVERIFY(AsWritten(written) == written);
            for (int a = 0; a < kImageSize; ++a) {
                const bool record = a < 0x0C00 || (a >= 0x0C00 && a < 0x0C20) ||
                                    (a >= 0x0CF0 && a < 0x0D00) || a == kChannelReference ||
                                    (a >= kInUseMap && a < kInUseMap + 16) ||
                                    (a >= kScanAddMap && a < kScanAddMap + 16);
                if (!record)
                    QVERIFY2(written[a] == image[a], qPrintable(QString::number(a, 16)));
            }
            // Frequencies, inside the bands or not: a used channel's, the VFOs' and the call channel's.
            std::vector<int> kept{0x0C00, 0x0C10, 0x0CF0};
            for (int c = 1; c <= kChannelCount; ++c)
                if (!(Channel::Load(written, c) == Channel{}))
                    kept.push_back(RecordAddress(c));
            QVERIFY(kept.size() > 3);
            for (int address : kept)
                QVERIFY2(written.Slice(address, 8) == image.Slice(address, 8),
                         qPrintable(QString::number(address, 16)));
        }
    }

    void changedSinceSnapshot() {
        Codeplug plug;
        NewImage(plug);
        QVERIFY(!ChangedSinceSnapshot(plug));
        // A name byte the editors show as a space and write back as one: no change of the user's.
        Channel ch = Channel::Created(Freq::FromUnits(14550000));
        ch.inUse = true;
        ch.Store(plug.image, 5);
        plug.image[0x0800 + 8 * 4] = 0x01;
        TakeSnapshot(plug);
        plug.image[0x0800 + 8 * 4] = 0x02;
        QVERIFY(!(plug.image == plug.snapshot));
        QVERIFY(!ChangedSinceSnapshot(plug));
        // A real edit is one.
        plug.image[0x0800 + 8 * 4] = 'A';
        QVERIFY(ChangedSinceSnapshot(plug));
        // So is any byte outside the records.
        plug.image = plug.snapshot;
        plug.image[0x0C50] ^= 1;
        QVERIFY(ChangedSinceSnapshot(plug));
    }
};

QTEST_GUILESS_MAIN(TestConfiguration)
#include "test_configuration.moc"
