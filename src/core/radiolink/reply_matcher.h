#pragma once

#include "core/codeplug/radio_model.h"

#include <QByteArray>
#include <QByteArrayView>

namespace velor {

// What the radio answers to a frame.
enum class AnswerKind {
    Handshake, // 8 bytes: the model identifier and two more
    Block,     // "W", the block's address, 0x40 and the 64 bytes of the block
    Ack,       // 0x06 after a written block
};

// Recognises the radio's reply to the frame just sent by its content: the cable's echo of the frame
// (whole or in pieces, or none at all), then the expected answer. Bytes that cannot be part of the
// answer (noise, a block with another address, anything but 0x06 after a write) are skipped. Holds at
// most one answer's worth of bytes however much arrives, so a babbling line costs no memory.
class ReplyMatcher {
public:
    // Starts on the reply to `frame`. For a handshake a non-empty `model` makes only an answer that
    // starts with it complete (a write checks the radio's model; a read takes any 8 bytes).
    void Expect(const QByteArray &frame, AnswerKind kind, const QByteArray &model = {});
    // Takes received bytes; true once the answer is complete. Bytes after a complete answer are ignored.
    bool Feed(QByteArrayView bytes);
    bool Complete() const { return complete; }
    // The complete answer. A handshake that never started with the model gives its last 8 bytes, so
    // the caller can tell the user which radio answered.
    QByteArray Answer() const { return held; }
    // A handshake has 8 bytes after the echo, complete or not.
    bool HandshakeHeard() const { return kind == AnswerKind::Handshake && held.size() == kHandshakeBytes; }
    // The handshake was answered by a radio of another model: exactly 8 bytes came after the echo and
    // the first 6 are a model identifier (printable ASCII). Anything else that fails to start with the
    // model (noise, a stray byte before or after an answer) is a line problem, not another radio.
    bool AnotherModelAnswered() const;
    // Bytes held back for the answer (never more than one answer).
    qsizetype Held() const { return held.size(); }
    // Bytes of the frame's echo recognised so far.
    qsizetype Echoed() const { return echoed; }

    static constexpr qsizetype kHandshakeBytes = kRadio.handshakeReplyBytes;
    // The model identifier at the start of a handshake answer.
    static constexpr qsizetype kModelIdBytes = kRadio.IdentifierLength();
    static constexpr qsizetype kBlockHeaderBytes = 4; // "W", the address (two bytes), the length
    static constexpr qsizetype kBlockDataBytes = kRadio.blockBytes;
    static constexpr char kAck = 0x06;

private:
    void TakeAnswerByte(char byte);

    QByteArray frame;
    QByteArray model;
    QByteArray header; // the block answer's first four bytes
    AnswerKind kind = AnswerKind::Ack;
    qsizetype echoed = 0;
    bool echoOpen = true;
    bool complete = false;
    qsizetype answerBytes = 0; // bytes taken for the answer after the echo, noise included
    QByteArray held;
};

} // namespace velor
