#include "core/radiolink/reply_matcher.h"

namespace velor {

void ReplyMatcher::Expect(const QByteArray &sent, AnswerKind answer, const QByteArray &modelId) {
    frame = sent;
    kind = answer;
    model = kind == AnswerKind::Handshake ? modelId.left(kHandshakeBytes) : QByteArray();
    header.clear();
    if (kind == AnswerKind::Block && frame.size() >= kBlockHeaderBytes) {
        // The radio answers a read with its own "W" and the address it was asked for.
        header = frame.left(kBlockHeaderBytes);
        header[0] = 'W';
    }
    echoed = 0;
    echoOpen = !frame.isEmpty();
    complete = false;
    answerBytes = 0;
    held.clear();
    held.reserve(kBlockHeaderBytes + kBlockDataBytes);
}

bool ReplyMatcher::Feed(QByteArrayView bytes) {
    for (const char byte : bytes) {
        if (complete)
            break;
        if (echoOpen) {
            // A cable that echoes returns the frame before the radio can answer it: bytes that go on
            // with the frame are the echo, however the line splits them.
            if (byte == frame[echoed]) {
                if (++echoed == frame.size())
                    echoOpen = false;
                continue;
            }
            echoOpen = false;
            // Not an echo after all. Only a handshake answer (any 8 bytes) can begin like the frame;
            // echo bytes are never taken as a block or an acknowledgement.
            if (kind == AnswerKind::Handshake) {
                for (qsizetype i = 0; i < echoed && !complete; ++i)
                    TakeAnswerByte(frame[i]);
                echoed = 0;
                if (complete)
                    break;
            }
        }
        TakeAnswerByte(byte);
    }
    return complete;
}

bool ReplyMatcher::AnotherModelAnswered() const {
    if (kind != AnswerKind::Handshake || complete || answerBytes != kHandshakeBytes ||
        held.size() != kHandshakeBytes)
        return false;
    for (qsizetype i = 0; i < kModelIdBytes; ++i)
        if (const auto c = static_cast<uint8_t>(held[i]); c < 0x20 || c > 0x7E)
            return false;
    return true;
}

void ReplyMatcher::TakeAnswerByte(char byte) {
    ++answerBytes;
    switch (kind) {
    case AnswerKind::Handshake:
        // The last 8 bytes count; noise before them slides out.
        if (held.size() == kHandshakeBytes)
            held.remove(0, 1);
        held.append(byte);
        complete = held.size() == kHandshakeBytes && held.startsWith(model);
        break;
    case AnswerKind::Block:
        held.append(byte);
        if (held.size() <= kBlockHeaderBytes) {
            // Until the header is whole, drop leading bytes that cannot begin it.
            while (!held.isEmpty() && !header.startsWith(held))
                held.remove(0, 1);
        }
        complete = held.size() == kBlockHeaderBytes + kBlockDataBytes;
        break;
    case AnswerKind::Ack:
        if (byte == kAck) {
            held = QByteArray(1, kAck);
            complete = true;
        }
        break;
    }
}

} // namespace velor
