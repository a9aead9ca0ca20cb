#include "core/codeplug/image_compare.h"
#include "core/codeplug/tone_tables.h"
#include "core/radiolink/clone_transfer.h"
#include "core/radiolink/headless_transfer.h"
#include "core/radiolink/port_naming.h"
#include "core/radiolink/serial_port.h"
#include "support/test_radio.h"

#include <QRandomGenerator>
#include <QSignalSpy>
#include <QtTest>

using namespace velor;
using velor::test::RadioFaults;
using velor::test::TestRadio;

Q_DECLARE_METATYPE(RadioFaults)
Q_DECLARE_METATYPE(velor::TransferFailure)

namespace {
std::array<uint8_t, 4096> Pattern(quint32 seed) {
    std::array<uint8_t, 4096> m{};
    QRandomGenerator rng(seed);
    for (auto &b : m)
        b = static_cast<uint8_t>(rng.bounded(256));
    // The radio's model identifier sits in its memory like in any image.
    std::memcpy(m.data() + kModelId, "ZT-K47", 6);
    return m;
}

MemoryImage ImageOf(const std::array<uint8_t, 4096> &m) {
    MemoryImage image;
    image.bytes = m;
    return image;
}

struct Outcome {
    bool ok = false;
    TransferFailure failure = TransferFailure::None;
    QString portError;
    QList<TransferNote> notes;
    QStringList progress;
    int retriesUsed = 0;
};

Outcome Run(CloneTransfer &engine, int retries) {
    HeadlessTransfer session(engine, retries);
    Outcome out;
    QObject::connect(&engine, &CloneTransfer::statusChanged, [&](const QString &p) { out.progress << p; });
    QSignalSpy done(&session, &HeadlessTransfer::finished);
    session.Start();
    if (session.Running())
        [&] { QVERIFY(done.wait(30000)); }();
    out.ok = !done.isEmpty() && done.first().first().toBool();
    out.failure = session.Failure;
    out.portError = session.PortError;
    out.notes = session.Notes;
    out.retriesUsed = session.RetriesUsed;
    return out;
}
} // namespace

class TestCloneTransfer : public QObject {
    Q_OBJECT

private slots:
    void transfers_data() {
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("firstBlock");
        QTest::addColumn<int>("lastBlock");
        QTest::addColumn<RadioFaults>("faults");
        QTest::addColumn<int>("retries");
        QTest::addColumn<TransferFailure>("failure"); // None: the transfer completes
        QTest::addColumn<int>("handshakes");

        RadioFaults clean;
        RadioFaults echoJunk;
        echoJunk.echo = true;
        echoJunk.junkBytes = 5;
        RadioFaults twoLost;
        twoLost.dropHandshakes = 2;
        RadioFaults threeLost;
        threeLost.dropHandshakes = 3;
        RadioFaults lostBlock;
        lostBlock.dropBlockAddress = 0x0400;
        lostBlock.dropBlockTimes = 1;
        RadioFaults otherModel;
        otherModel.model = "ZT-X99";
        // A noisy line: bytes before another model's answer, or an answer that is no model identifier.
        RadioFaults noiseAndOtherModel = otherModel;
        noiseAndOtherModel.junkBytes = 3;
        RadioFaults noiseForAModel;
        noiseForAModel.model = std::string("\x01\xF3\x00\x7F\x1B\x90", 6);
        RadioFaults slow;
        slow.paced = true;
        slow.turnaroundMs = 15;
        slow.echo = true;
        // A USB cable's echo: 62 bytes, the rest 16 ms later, the radio's answer 4 ms after that; the
        // radio loses whatever arrives before its answer has gone out.
        RadioFaults splitEcho;
        splitEcho.echo = true;
        splitEcho.echoSplitAt = 62;
        splitEcho.echoGapMs = 16;
        splitEcho.turnaroundMs = 4;
        splitEcho.dropWhileBusy = true;
        RadioFaults pacedSplitEcho = splitEcho;
        pacedSplitEcho.paced = true;
        pacedSplitEcho.echoSplitAt = 3;
        pacedSplitEcho.echoGapMs = 2;
        pacedSplitEcho.turnaroundMs = 0;
        RadioFaults wrongAddress;
        wrongAddress.wrongAddressBlock = 0x0400;
        wrongAddress.wrongAddressTimes = 1;

        QTest::newRow("read all") << 0 << 0 << 252 << clean << 0 << TransferFailure::None << 1;
        QTest::newRow("write all") << 1 << 0 << 248 << clean << 0 << TransferFailure::None << 1;
        QTest::newRow("verify: read the write's blocks")
            << TransferPlan::VerifyRead().TransferDirection << TransferPlan::VerifyRead().DataStep
            << TransferPlan::VerifyRead().ExitStep << clean << 0 << TransferFailure::None << 1;
        QTest::newRow("read tuning block") << 0 << 252 << 252 << clean << 0 << TransferFailure::None << 1;
        QTest::newRow("write tuning block") << 1 << 252 << 252 << clean << 0 << TransferFailure::None << 1;
        QTest::newRow("read echo+junk") << 0 << 0 << 252 << echoJunk << 0 << TransferFailure::None << 1;
        QTest::newRow("write echo+junk") << 1 << 0 << 248 << echoJunk << 0 << TransferFailure::None << 1;
        QTest::newRow("two lost handshakes") << 0 << 0 << 252 << twoLost << 0 << TransferFailure::None << 3;
        QTest::newRow("third lost handshake")
            << 0 << 0 << 252 << threeLost << 0 << TransferFailure::CheckConnection << 3;
        QTest::newRow("lost block, cancel")
            << 0 << 0 << 252 << lostBlock << 0 << TransferFailure::CheckConnection << 1;
        QTest::newRow("lost block, retry") << 0 << 0 << 252 << lostBlock << 1 << TransferFailure::None << 2;
        QTest::newRow("lost write block, retry")
            << 1 << 0 << 248 << lostBlock << 1 << TransferFailure::None << 2;
        // Another model is said once, and the handshake is not repeated; a noisy line is a connection
        // problem, with the handshake's automatic repeats.
        QTest::newRow("other model") << 1 << 0 << 248 << otherModel << 0 << TransferFailure::ModelError << 1;
        QTest::newRow("noise, then another model")
            << 1 << 0 << 248 << noiseAndOtherModel << 0 << TransferFailure::CheckConnection << 3;
        QTest::newRow("noise for a model")
            << 1 << 0 << 248 << noiseForAModel << 0 << TransferFailure::CheckConnection << 3;
        QTest::newRow("paced, slow turnaround, echo")
            << 0 << 0 << 252 << slow << 0 << TransferFailure::None << 1;
        QTest::newRow("write, echo in two pieces, busy radio")
            << 1 << 0 << 248 << splitEcho << 0 << TransferFailure::None << 1;
        QTest::newRow("read, echo in two pieces, busy radio")
            << 0 << 0 << 252 << splitEcho << 0 << TransferFailure::None << 1;
        QTest::newRow("write paced, split echo, busy radio")
            << 1 << 0 << 248 << pacedSplitEcho << 0 << TransferFailure::None << 1;
        QTest::newRow("read paced, split echo, busy radio")
            << 0 << 0 << 252 << pacedSplitEcho << 0 << TransferFailure::None << 1;
        QTest::newRow("wrong block address, cancel")
            << 0 << 0 << 252 << wrongAddress << 0 << TransferFailure::CheckConnection << 1;
        QTest::newRow("wrong block address, retry")
            << 0 << 0 << 252 << wrongAddress << 1 << TransferFailure::None << 2;
    }
    void transfers() {
        QFETCH(int, direction);
        QFETCH(int, firstBlock);
        QFETCH(int, lastBlock);
        QFETCH(RadioFaults, faults);
        QFETCH(int, retries);
        QFETCH(TransferFailure, failure);
        QFETCH(int, handshakes);

        TestRadio radio(faults);
        const auto radioBefore = Pattern(1);
        radio.SetMemory(radioBefore);
        MemoryImage image = ImageOf(Pattern(2));
        image.Write(kModelId, reinterpret_cast<const uint8_t *>("ZT-K47"), 6);
        const MemoryImage imageBefore = image;

        QSerialPortLink link;
        CloneTransfer engine(image, link,
                             TransferPlan{direction, firstBlock, lastBlock, lastBlock != firstBlock});
        engine.SetDevice(QString::fromStdString(radio.Device()));
        const Outcome out = Run(engine, retries);

        QCOMPARE(radio.Count('G'), handshakes);
        const bool expectOk = failure == TransferFailure::None;
        // A failure with no block fault in the radio never got past the handshake.
        const bool failsAtHandshake =
            !expectOk && faults.dropBlockTimes == 0 && faults.wrongAddressTimes == 0;
        QCOMPARE(out.ok, expectOk);
        if (!expectOk)
            QCOMPARE(out.failure, failure);

        const auto radioAfter = radio.Memory();
        const int from = firstBlock * 16, to = lastBlock * 16 + 64;
        for (int a = 0; a < kImageSize; ++a) {
            const bool inRange = a >= from && a < to;
            if (direction == 0) {
                // A read changes the image only when it completed, and then exactly the blocks read.
                const uint8_t expected = (expectOk && inRange) ? radioBefore[a] : imageBefore[a];
                QVERIFY2(image[a] == expected, qPrintable(QString::number(a, 16)));
                QCOMPARE(radioAfter[a], radioBefore[a]);
            } else {
                QCOMPARE(image[a], imageBefore[a]);
                if (!inRange || !expectOk) {
                    if (!inRange || failsAtHandshake)
                        QVERIFY2(radioAfter[a] == radioBefore[a], qPrintable(QString::number(a, 16)));
                } else {
                    QVERIFY2(radioAfter[a] == imageBefore[a], qPrintable(QString::number(a, 16)));
                }
            }
        }
        if (failure == TransferFailure::CheckConnection) {
            // Cancel sends "E", is refused, and the close 200 ms later sends it again.
            QTRY_COMPARE_WITH_TIMEOUT(radio.Count('E'), 2, 5000);
        }
        if (failsAtHandshake)
            QCOMPARE(radio.Count(direction == 0 ? 'R' : 'W'), 0);
        QCOMPARE(out.notes.count(TransferNote::ModelError), failure == TransferFailure::ModelError);
        // A program that waits for each reply never sends into a busy radio.
        QCOMPARE(radio.LostBytes(), 0);
        if (expectOk) {
            // "E" after the last block, and once more when the window closes.
            QTRY_COMPARE_WITH_TIMEOUT(radio.Count('E'), 2, 5000);
            QCOMPARE(out.notes, QList<TransferNote>{direction == 0 ? TransferNote::ReadCompleted
                                                                   : TransferNote::WriteCompleted});
            const int blocks = (lastBlock - firstBlock) / 4 + 1;
            const int retried = handshakes > 1 && (faults.dropBlockTimes > 0 || faults.wrongAddressTimes > 0);
            QCOMPARE(radio.Count(direction == 0 ? 'R' : 'W'), blocks + retried * (0x0400 / 64 + 1));
        }
    }

    // Verify reads back what a write sends, no more and no less: the blocks of rows 0-251, the range the
    // comparison covers.
    void verifyReadsWhatAWriteSends() {
        const TransferPlan verify = TransferPlan::VerifyRead(), write = TransferPlan::FullWrite();
        QCOMPARE(verify.TransferDirection, 0);
        QCOMPARE(verify.DataStep, write.DataStep);
        QCOMPARE(verify.ExitStep, write.ExitStep);
        QCOMPARE((verify.ExitStep + 4) * kRowSize, kWrittenBytes);
    }

    // The cable is pulled part way: the transfer ends at once with the port's error (not after a time
    // limit and a Retry), a read commits nothing, the port is closed, and the next transfer works.
    void cablePulled_data() {
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("vanishAfter");
        QTest::newRow("read, after 10 blocks") << 0 << 10;
        QTest::newRow("read, after 63 blocks") << 0 << 63;
        QTest::newRow("write, after 10 blocks") << 1 << 10;
    }
    void cablePulled() {
        QFETCH(int, direction);
        QFETCH(int, vanishAfter);
        const TransferPlan plan = direction == 0 ? TransferPlan::FullRead() : TransferPlan::FullWrite();
        MemoryImage image = ImageOf(Pattern(2));
        const MemoryImage before = image;
        QSerialPortLink link;
        {
            RadioFaults vanish;
            vanish.vanishAfterBlocks = vanishAfter;
            TestRadio radio(vanish);
            radio.SetMemory(Pattern(1));
            const QString device = QString::fromStdString(radio.Device());
            CloneTransfer engine(image, link, plan);
            engine.SetDevice(device);
            const Outcome out = Run(engine, 1);
            QVERIFY(!out.ok);
            // The pulled line reports as a read error or, when the system notices first, as its own
            // error (EIO): either way the failure is the port's, in its own words.
            QCOMPARE(out.failure, TransferFailure::PortLost);
            const QStringList pulled{QStringLiteral("Device disconnected"),
                                     QStringLiteral("Input/output error")};
            QVERIFY2(pulled.contains(out.portError), qPrintable(out.portError));
            QCOMPARE(out.retriesUsed, 0);
            QCOMPARE(radio.Count('G'), 1);
            QVERIFY(!link.IsOpen());
            QVERIFY(image == before);
        }
        TestRadio radio;
        radio.SetMemory(Pattern(1));
        CloneTransfer engine(image, link, plan);
        engine.SetDevice(QString::fromStdString(radio.Device()));
        QVERIFY(Run(engine, 0).ok);
        QVERIFY(direction == 0 ? image == ImageOf(Pattern(1)) : radio.Memory()[0x0100] == before[0x0100]);
    }

    // A radio that talks nonsense forever: the transfer fails through its time limits (a read at its
    // first block, a write at its handshake: noise is no other model) and no buffer grows with the noise.
    void endlessNoise_data() {
        QTest::addColumn<int>("direction");
        QTest::newRow("read") << 0;
        QTest::newRow("write") << 1;
    }
    void endlessNoise() {
        QFETCH(int, direction);
        RadioFaults noise;
        noise.babble = true;
        TestRadio radio(noise);
        MemoryImage image = ImageOf(Pattern(2));
        const MemoryImage before = image;
        QSerialPortLink link;
        CloneTransfer engine(image, link,
                             direction == 0 ? TransferPlan::FullRead() : TransferPlan::FullWrite());
        engine.SetDevice(QString::fromStdString(radio.Device()));
        qsizetype mostHeld = 0;
        qint64 mostWaiting = 0;
        QTimer sample;
        connect(&sample, &QTimer::timeout, this, [&] {
            mostHeld = std::max(mostHeld, engine.HeldBytes());
            mostWaiting = std::max(mostWaiting, link.BytesWaiting());
        });
        sample.start(2);
        const Outcome out = Run(engine, 1);
        QVERIFY(!out.ok);
        QCOMPARE(out.failure, TransferFailure::CheckConnection);
        QVERIFY(!out.notes.contains(TransferNote::ModelError));
        QVERIFY(image == before);
        QVERIFY(mostHeld <= 68);
        QVERIFY(mostWaiting <= QSerialPortLink::kReceiveBuffer);
    }

    // After a read: our tone tables, the snapshot of what the radio holds, its band limits. Limits that
    // are not valid are reset and stored, which is a change against the snapshot.
    void afterRead() {
        const auto check = [](const char *name, std::array<uint8_t, 8> limits, BandLimits expected,
                              bool reset) {
            Codeplug plug;
            plug.image = ImageOf(Pattern(5));
            plug.image.Write(kBandLimits, limits.data(), 8);
            MemoryImage radio = plug.image;
            WriteToneTables(radio);
            AfterRead(plug);
            QVERIFY2(plug.snapshot == radio, name);
            QVERIFY2(plug.bands == expected, name);
            QVERIFY2(IsModified(plug) == reset, name);
            if (reset)
                QVERIFY2(plug.image.Slice(kBandLimits, 8) ==
                             QByteArray("\x14\x40\x14\x60\x14\x40\x14\x60", 8),
                         name);
        };
        check("430-440 / 136-174", {0x43, 0x00, 0x44, 0x00, 0x13, 0x60, 0x17, 0x40}, {{430, 136}, {440, 174}},
              false);
        check("erased", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, {{144, 144}, {146, 146}}, true);
        check("lower above upper", {0x14, 0x60, 0x14, 0x40, 0x14, 0x40, 0x14, 0x60}, {{144, 144}, {146, 146}},
              true);
    }

    void progressTexts() {
        for (int direction : {0, 1}) {
            TestRadio radio;
            radio.SetMemory(Pattern(3));
            MemoryImage image = ImageOf(Pattern(3));
            QSerialPortLink link;
            CloneTransfer engine(image, link,
                                 direction == 0 ? TransferPlan::FullRead() : TransferPlan::FullWrite());
            engine.SetDevice(QString::fromStdString(radio.Device()));
            const Outcome out = Run(engine, 0);
            QVERIFY(out.ok);
            // The handshake shows no percentage, the first block 0.00%; after it a read has 1.59%, a
            // write 1.61%.
            QCOMPARE(out.progress.mid(0, 3),
                     QStringList({QString(), QStringLiteral("0.00%"),
                                  direction == 0 ? QStringLiteral("1.59%") : QStringLiteral("1.61%")}));
            QCOMPARE(out.progress.last(), QStringLiteral("100.00%"));
        }
    }

    void portThatCannotBeOpened() {
        MemoryImage image;
        const MemoryImage before = image;
        QSerialPortLink link;
        CloneTransfer engine(image, link, TransferPlan::FullRead());
        engine.SetDevice(QStringLiteral("/dev/velor-no-such-port"));
        const Outcome out = Run(engine, 2);
        QVERIFY(!out.ok);
        QCOMPARE(out.failure, TransferFailure::PortRefused);
        QVERIFY(!out.portError.isEmpty());
        QVERIFY(image == before);
    }

    void portNamingPutsUsbAdaptersFirst() {
        const QStringList ordered = OrderPortDevices(
            {QStringLiteral("/dev/ttyS1"), QStringLiteral("/dev/ttyACM0"), QStringLiteral("/dev/ttyUSB10"),
             QStringLiteral("/dev/ttyS0"), QStringLiteral("/dev/ttyUSB2")});
        QCOMPARE(ordered, QStringList({QStringLiteral("/dev/ttyUSB2"), QStringLiteral("/dev/ttyUSB10"),
                                       QStringLiteral("/dev/ttyACM0"), QStringLiteral("/dev/ttyS0"),
                                       QStringLiteral("/dev/ttyS1")}));
        QCOMPARE(DeviceForPort(2, ordered), QStringLiteral("/dev/ttyUSB10"));
        QCOMPARE(DeviceForPort(6, ordered), QString());
        QCOMPARE(DeviceFromArgument(QStringLiteral("ttyUSB0")), QStringLiteral("/dev/ttyUSB0"));
        QCOMPARE(DeviceFromArgument(QStringLiteral("/dev/pts/3")), QStringLiteral("/dev/pts/3"));
    }
};

QTEST_GUILESS_MAIN(TestCloneTransfer)
#include "test_clone_transfer.moc"
