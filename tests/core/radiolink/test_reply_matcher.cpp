/*
 * Tests ReplyMatcher: each case calls Expect with the frame just sent, the kind of answer wanted
 * and, for handshakes, an optional model; then Feed takes received bytes piece by piece and
 * returns true once the answer is complete, after which Answer returns only the answer bytes. The
 * cases cover echoes of the sent frame, noise, splits at any byte, bytes after the answer,
 * handshakes from another model, and a bound on how many bytes the matcher holds.
 */
#include "core/radiolink/reply_matcher.h"

#include <QtTest>

using namespace velor;

namespace {
// Takes an explicit size because these literals contain zero bytes, and a QByteArray built from a
// bare char pointer would stop at the first one.
QByteArray Bytes(const char *text, int size) {
    return QByteArray(text, size);
}
QByteArray Data(char fill) {
    return QByteArray(64, fill);
}
// A handshake answer is 8 bytes: the model identifier followed by two further bytes.
const QByteArray kHandshake = QByteArrayLiteral("GONLINE");
const QByteArray kModelAnswer = Bytes("ZT-K47\x00\x01", 8);
const QByteArray kRead0400 = Bytes("R\x04\x00\x40", 4);
// The block reply repeats the request's first three bytes after a 'W' in place of the 'R', then
// carries 64 data bytes.
const QByteArray kBlock0400 = Bytes("W\x04\x00\x40", 4) + Data('\x11');
// A written block whose data is full of 0x06, the acknowledgement byte.
const QByteArray kWrite0400 = Bytes("W\x04\x00\x40", 4) + Data('\x06');
const QByteArray kAck = QByteArray(1, '\x06');
} // namespace

class TestReplyMatcher : public QObject {
    Q_OBJECT

private slots:
    // Pieces arrive one after the other; only the last may complete the reply.
    void recognisesRepliesByContent() {
        const auto check = [](const char *name, const QByteArray &frame, AnswerKind kind,
                              const QByteArray &model, const QByteArrayList &pieces,
                              const QByteArray &answer) {
            ReplyMatcher m;
            m.Expect(frame, kind, model);
            for (qsizetype i = 0; i < pieces.size(); ++i) {
                const bool complete = m.Feed(pieces[i]);
                const bool last = i + 1 == pieces.size();
                // Every piece before the last must return false, and the last returns true only in
                // cases that expect an answer.
                QVERIFY2(complete == (last && !answer.isEmpty()),
                         qPrintable(QStringLiteral("%1: piece %2").arg(QLatin1String(name)).arg(i)));
            }
            if (!answer.isEmpty())
                QVERIFY2(m.Answer() == answer, name);
            // The bound must hold after every case, whether or not an answer was found.
            QVERIFY2(m.Held() <= ReplyMatcher::kBlockHeaderBytes + ReplyMatcher::kBlockDataBytes, name);
        };
        const QByteArray none;
        const QByteArray model = QByteArrayLiteral("ZT-K47");
        using K = AnswerKind;

        check("handshake, no echo", kHandshake, K::Handshake, model, {kModelAnswer}, kModelAnswer);
        check("handshake, whole echo", kHandshake, K::Handshake, model, {kHandshake + kModelAnswer},
              kModelAnswer);
        check("handshake, echo in pieces", kHandshake, K::Handshake, model,
              {"GON", "LINEZT", "-K47", Bytes("\x00", 1), "\x01"}, kModelAnswer);
        // One byte short of the 8-byte answer, so Feed must still return false.
        check("handshake, 7 bytes", kHandshake, K::Handshake, model, {kHandshake + kModelAnswer.left(7)},
              none);
        // With a model given, the noise after the echo is passed over and the later matching
        // answer completes the reply.
        check("write handshake, noise first", kHandshake, K::Handshake, model,
              {kHandshake + "ZZZZZ", kModelAnswer}, kModelAnswer);
        // A well-formed answer naming another model never completes a handshake for which a model
        // was given.
        check("write handshake, another radio", kHandshake, K::Handshake, model, {Bytes("ZT-X99\x00\x01", 8)},
              none);
        // With an empty model, the first 8 bytes after the echo are the answer, whatever they are.
        check("read handshake, any 8 bytes", kHandshake, K::Handshake, none, {kHandshake + "ZZZZZZT-"},
              QByteArrayLiteral("ZZZZZZT-"));
        // The "GO" piece looks like the start of the echo, but the next byte breaks the match, so
        // those bytes must be reread as the start of the answer.
        check("handshake answer that begins like the frame", kHandshake, K::Handshake, none,
              {"GO", Bytes("LD12\x00\x01", 6)}, Bytes("GOLD12\x00\x01", 8));

        check("block, no echo", kRead0400, K::Block, none, {kBlock0400}, kBlock0400);
        check("block, echo and noise in pieces", kRead0400, K::Block, none,
              {"R\x04", Bytes("\x00\x40ZZ", 4), kBlock0400.left(30), kBlock0400.mid(30)}, kBlock0400);
        check("block, last byte late", kRead0400, K::Block, none,
              {kBlock0400.chopped(1), kBlock0400.right(1)}, kBlock0400);
        // The first 'W' is followed by another 'W', not by the request's address, so the header is
        // found at the second 'W'.
        check("block, header after a stray W", kRead0400, K::Block, none, {"WW\x04" + kBlock0400.mid(2)},
              kBlock0400);
        // Only the third header byte differs from the request, and that alone is enough to reject
        // the block.
        check("block with another address", kRead0400, K::Block, none,
              {Bytes("W\x04\x40\x40", 4) + Data('\x11')}, none);
        check("block, header without the 0x40", kRead0400, K::Block, none,
              {Bytes("W\x04\x00\x3F", 4) + Data('\x11')}, none);

        check("ack, no echo", kWrite0400, K::Ack, none, {kAck}, kAck);
        check("ack after noise", kWrite0400, K::Ack, none, {"\x15Z", kAck}, kAck);
        check("ack, whole echo", kWrite0400, K::Ack, none, {kWrite0400 + kAck}, kAck);
        // The echo's own 0x06 bytes are never the acknowledgement, however the echo is split.
        check("ack, echo in two pieces", kWrite0400, K::Ack, none,
              {kWrite0400.left(62), kWrite0400.mid(62), kAck}, kAck);
        // The 68-byte echo is one byte short; the 0x06 data bytes inside it still must not count
        // as the acknowledgement.
        check("ack, echo cut short", kWrite0400, K::Ack, none, {kWrite0400.left(67)}, none);
        check("no ack", kWrite0400, K::Ack, none, {"\x15\x15"}, none);
    }

    void bytesAfterTheAnswerAreIgnored() {
        ReplyMatcher m;
        m.Expect(kRead0400, AnswerKind::Block);
        // Trailing bytes in the same piece do not spoil the answer, and later Feed calls keep
        // returning true without changing it.
        QVERIFY(m.Feed(kBlock0400 + "trailing"));
        QVERIFY(m.Feed("more"));
        QCOMPARE(m.Answer(), kBlock0400);
    }

    // Only a clean answer of another model counts as another radio: exactly 8 bytes after the echo,
    // beginning with a model identifier. Noise, or bytes around an answer, is a line problem.
    void anotherRadiosHandshakeIsHeard() {
        const auto check = [](const char *name, const QByteArrayList &pieces, bool anotherModel) {
            ReplyMatcher m;
            m.Expect(kHandshake, AnswerKind::Handshake, QByteArrayLiteral("ZT-K47"));
            for (const QByteArray &piece : pieces)
                m.Feed(piece);
            QVERIFY2(m.AnotherModelAnswered() == anotherModel, name);
            if (anotherModel) // its last 8 bytes go to the model check
                QVERIFY2(m.HandshakeHeard() && m.Answer() == pieces.join().right(8), name);
        };
        const QByteArray other = Bytes("ZT-X99\x00\x01", 8);
        check("another radio", {other}, true);
        check("another radio after the echo", {kHandshake, other.left(3), other.mid(3)}, true);
        check("another radio whose model begins like the frame", {Bytes("GOLD12\x00\x01", 8)}, true);
        check("our radio", {kHandshake + kModelAnswer}, false);
        // A byte before or after an 8-byte answer makes it line noise, not another radio.
        check("noise before another radio", {"ZZ" + other}, false);
        check("a byte after another radio", {other + "Z"}, false);
        check("control bytes for a model", {Bytes("\x01\x02\x03\x04\x05\x06\x00\x01", 8)}, false);
        check("bytes above ASCII for a model", {Bytes("ZT-\xC4\xE3\xBA\x00\x01", 8)}, false);
        check("seven bytes", {other.left(7)}, false);
        // Printable bytes beyond 8 never count as another model.
        check("endless printable noise", {QByteArray(300, 'Z')}, false);
    }

    void endlessNoiseHoldsOneAnswerAtMost() {
        for (const AnswerKind kind : {AnswerKind::Handshake, AnswerKind::Block, AnswerKind::Ack}) {
            ReplyMatcher m;
            m.Expect(kind == AnswerKind::Ack ? kWrite0400 : kRead0400, kind, QByteArrayLiteral("ZT-K47"));
            qsizetype most = 0;
            // Every third piece is all 'W', the first byte of a block header, so the matcher keeps
            // finding possible starts that never complete.
            for (int i = 0; i < 2000; ++i) {
                QVERIFY(!m.Feed(QByteArray(64, i % 3 == 0 ? 'W' : '\x5A')));
                most = std::max(most, m.Held());
            }
            // The most it held across all 2000 pieces must stay within one block header plus its
            // data.
            QVERIFY(most <= ReplyMatcher::kBlockHeaderBytes + ReplyMatcher::kBlockDataBytes);
        }
    }
};

QTEST_GUILESS_MAIN(TestReplyMatcher)
#include "test_reply_matcher.moc"
