// libFuzzer target: the clone engine, run to its end the way the command-line tool runs it, against a
// fake serial link that answers every frame from the fuzz input.
//
// Input: one byte of flags (bit 0 write, bit 1 the tuning block only, bits 2-3 the Retry answers), then
// for each frame the engine sends (the end command excepted) a control byte:
//   bits 0-1  0 silence, 1 the right answer, 2 raw bytes (a length byte, then the bytes), 3 the line fails
//   bit 2     the cable echoes the frame first
//   bit 3     noise first (a length byte, up to 31 bytes of it)
//   bit 4     the bytes arrive in two pieces (a byte gives the split point)
// The right answer to a read takes its 64 data bytes from the input. Whatever runs out reads as silence.
//
// Checked: the engine always comes to an end (no hang), holds at most one reply, a read that did not
// complete leaves the image as it was, and a write never changes the image.

#include "core/radiolink/clone_transfer.h"
#include "core/radiolink/headless_transfer.h"
#include "core/radiolink/serial_port.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <cstdint>
#include <cstdlib>
#include <cstring>

using namespace velor;

namespace {

class Input {
public:
    Input(const uint8_t *data, size_t size) : data(data), size(size) {}
    bool Empty() const { return at >= size; }
    int Byte() { return at < size ? data[at++] : -1; }
    QByteArray Take(size_t n) {
        const size_t count = std::min(n, size - std::min(at, size));
        QByteArray bytes(reinterpret_cast<const char *>(data + at), qsizetype(count));
        at += count;
        return bytes;
    }

private:
    const uint8_t *data;
    size_t size;
    size_t at = 0;
};

// A serial link whose radio is the fuzz input.
class FakeLink : public SerialLink {
public:
    FakeLink(Input &input, const QByteArray &model) : input(input), model(model) {}

    bool Open(const QString &) override {
        open = true;
        return true;
    }
    void Close() override { open = false; }
    bool IsOpen() const override { return open; }
    QString ErrorString() const override { return QStringLiteral("fuzz line failed"); }
    void ClearReceive() override { pending.clear(); }
    void ClearSend() override {}
    qint64 BytesToWrite() const override { return 0; }
    qint64 BytesWaiting() const override { return pending.size(); }
    QByteArray ReadAll() override {
        const QByteArray all = pending;
        pending.clear();
        return all;
    }
    void Send(const QByteArray &frame) override {
        if (!open || frame == "E")
            return;
        const int control = input.Byte();
        if (control < 0)
            return;
        QByteArray bytes;
        if (control & 0x04)
            bytes += frame;
        if (control & 0x08)
            bytes += input.Take(size_t(std::max(input.Byte(), 0) % 32));
        switch (control & 0x03) {
        case 0:
            break;
        case 1:
            bytes += Answer(frame);
            break;
        case 2:
            bytes += input.Take(size_t(std::max(input.Byte(), 0)));
            break;
        case 3:
            QTimer::singleShot(0, this, [this] {
                open = false;
                emit lineFailed(ErrorString());
            });
            return;
        }
        const qsizetype split =
            (control & 0x10) ? std::max(input.Byte(), 0) % (bytes.size() + 1) : bytes.size();
        Deliver(bytes.left(split), 0);
        if (split < bytes.size())
            Deliver(bytes.mid(split), 0);
    }

private:
    QByteArray Answer(const QByteArray &frame) {
        switch (frame[0]) {
        case 'G':
            return model + QByteArray("\x00\x01", 2);
        case 'R': {
            QByteArray data = input.Take(64);
            data.resize(64, '\0');
            return QByteArray("W") + frame.mid(1, 3) + data;
        }
        default:
            return QByteArray(1, '\x06');
        }
    }
    void Deliver(const QByteArray &bytes, int delayMs) {
        if (bytes.isEmpty())
            return;
        QTimer::singleShot(delayMs, this, [this, bytes] {
            if (!open)
                return;
            pending += bytes;
            if (Threshold() > 0)
                emit dataReceived();
        });
    }

    Input &input;
    QByteArray model;
    QByteArray pending;
    bool open = false;
};

[[noreturn]] void Fail(const char *what) {
    std::fprintf(stderr, "fuzz_clone_engine: %s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv) {
    new QCoreApplication(*argc, *argv); // lives for the whole run
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    Input input(data, size);
    const int flags = std::max(input.Byte(), 0);
    const bool write = flags & 0x01;
    const bool tuning = flags & 0x02;
    const TransferPlan plan = tuning ? (write ? TransferPlan::TuningWrite() : TransferPlan::TuningRead())
                                     : (write ? TransferPlan::FullWrite() : TransferPlan::FullRead());
    MemoryImage image;
    image.Write(kModelId, reinterpret_cast<const uint8_t *>(kModelName), 6);
    const MemoryImage before = image;

    FakeLink link(input, QByteArray(kModelName));
    CloneTransfer engine(image, link, plan);
    engine.SetDevice(QStringLiteral("fuzz"));
    engine.SetTimeLimits(0, 0); // a step that is not answered at once has failed: no waiting
    HeadlessTransfer session(engine, (flags >> 2) & 0x03);
    QEventLoop loop;
    bool ok = false;
    QObject::connect(&session, &HeadlessTransfer::finished, &loop, [&](bool result) {
        ok = result;
        loop.quit();
    });
    QObject::connect(&link, &SerialLink::dataReceived, &loop, [&] {
        if (engine.HeldBytes() > ReplyMatcher::kBlockHeaderBytes + ReplyMatcher::kBlockDataBytes)
            Fail("the engine holds more than one reply");
    });
    session.Start();
    if (session.Running())
        loop.exec();
    if (session.Running())
        Fail("the transfer did not end");
    if (write || !ok) {
        if (!(image == before))
            Fail(write ? "a write changed the image" : "a read that did not complete changed the image");
    }
    return 0;
}
