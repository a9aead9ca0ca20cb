#pragma once

#include "core/codeplug/memory_image.h"
#include "core/radiolink/reply_matcher.h"
#include "core/radiolink/transfer_plan.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>

namespace velor {

class SerialLink;

constexpr int kHandshakeStep = -2;
constexpr int kEndStep = 800;
constexpr int kFirstByteTimeoutMs = 2000; // a step waits this long for the first reply byte
constexpr int kWholeReplyMs = 200;        // then this long for the whole reply
constexpr int kClosePauseMs = 200;        // the clone window's pause after the end command

// What a transfer has to tell the person at the radio. The front end words it: the window in its
// language, the command-line tool in English.
enum class TransferNote {
    ReadCompleted,  // the end command followed the last block of a read ("Reading completed!")
    WriteCompleted, // the same for a write ("Writing completed!")
    ModelError,     // a write's handshake was answered by a radio of another model ("Model error!")
};

// The clone window's status line: the words of the transfer's direction ("Now Reading !" or "Now
// Writting !", made by the front end), then three spaces and the completion percentage when one is
// shown.
QString StatusLine(const QString &directionWords, const QString &progress);

// The clone transfer: reads or writes 64-byte blocks of the image over the serial link. Event driven by
// the link's receive notification: a reply is recognised by its content and the next frame leaves the
// moment it is complete; single-shot timers only bound the waiting (2000 ms for a first byte, 200 ms
// for the whole reply). Nothing blocks the UI thread. Questions and what happened leave as signals, as
// codes and values, for the front end to answer and to word.
class CloneTransfer : public QObject {
    Q_OBJECT
public:
    CloneTransfer(MemoryImage &image, SerialLink &link, const TransferPlan &plan, QObject *parent = nullptr);
    ~CloneTransfer() override;

    // Set by the starter before TransferDatas.
    void SetDevice(const QString &name) { device = name; }
    // After the end command: the pause before the transfer reports its end (the clone window's 200 ms),
    // or 0 to report it as soon as the command has left for the port.
    void SetClosePause(int ms) { closePauseMs = ms; }
    // The time limits of a step: the first reply byte, then the whole reply. Shorter ones than the
    // radio's 2000 and 200 ms serve only to drive the engine fast through its failure paths.
    void SetTimeLimits(int firstByteMs, int wholeReplyMs) {
        firstByteLimitMs = firstByteMs;
        wholeReplyLimitMs = wholeReplyMs;
    }

    // Starts, or starts again, the transfer from the handshake.
    void TransferDatas();
    // The answer to retryRequested: true runs the transfer again from the handshake, false closes.
    void AnswerRetry(bool retry);
    // The clone window is asked to close (by the program or the user): sends "E"; true when the close
    // may proceed (only after CompletedOk).
    bool RequestClose();
    // The window really closes: closes the port.
    void Shutdown();
    // Ends the transfer the way Cancel does, from any step: no automatic handshake repeat follows.
    void Cancel();

    // What the starter set: the plan and the serial device.
    const TransferPlan &Plan() const { return plan; }
    const QString &Device() const { return device; }
    // -2 handshake, a block, or 800 for the end command.
    int CurrentStep() const { return currentStep; }
    // The last portFailed was the port refusing to open (not a line that failed while open).
    bool PortOpenFailed() const { return openFailed; }
    // The transfer has ended (end command sent, model mismatch, port failure, or closing).
    bool Finished() const { return finished; }
    // The window may close: the end command followed the last block, or nothing more can run.
    bool CompletedOk() const { return completedOk; }
    // Automatic repeats of the handshake used so far (at most 2 a transfer).
    int HandshakeRetries() const { return handshakeRetries; }
    // The completion percentage, "0.00%" to "100.00%".
    const QString &ProgressText() const { return progressText; }
    // Every block of a read arrived and is now in the image.
    bool ReadCommitted() const { return readCommitted; }
    // The end command followed the last block.
    bool TransferComplete() const { return transferComplete; }
    // Bytes held back for the reply of the current step (never more than one reply).
    qsizetype HeldBytes() const { return matcher.Held(); }

    // Wire frames, exposed for the tests and the test radio.
    static QByteArray HandshakeFrame();
    static QByteArray ReadFrame(int block);
    static QByteArray WriteFrame(const MemoryImage &image, int block);

signals:
    // The status line changed: a step began. `progress` is the completion percentage it shows ("1.59%"),
    // empty while none is shown (a transfer without one, or the handshake).
    void statusChanged(const QString &progress);
    // Something to tell the user; the front end shows it and returns.
    void note(TransferNote note);
    // "Check Connection. Retry or Cancel?": answer with AnswerRetry.
    void retryRequested();
    // The port could not be opened, or it failed during the transfer (a pulled cable): the system's
    // error description. The transfer is over; the port is closed.
    void portFailed(const QString &description);
    // The transfer is over and the clone window should close.
    void closeRequested();

private:
    void SendStep();
    void OnOvertime();
    void OnDataReceived();
    void OnReplyWindow();
    void OnAllSent();
    void OnLineFailed(const QString &description);
    void ActOnReply(const QByteArray &reply);
    void Advance();
    void FailurePath();
    void PauseBeforeClose();
    void SetStatus();
    void StopTimers();
    // A marker line in the link's serial trace, when it keeps one.
    void Mark(const QString &text);

    MemoryImage &image;
    SerialLink &link;
    const TransferPlan plan;
    QString device;
    int closePauseMs = kClosePauseMs;
    int firstByteLimitMs = kFirstByteTimeoutMs;
    int wholeReplyLimitMs = kWholeReplyMs;

    int currentStep = kHandshakeStep;
    int savedStep = kHandshakeStep; // the block the transfer continues from
    int expectedLength = 0;         // reply bytes the current step waits for
    bool finished = false;
    bool openFailed = false;
    bool failed = false; // the current step got no usable reply
    bool completedOk = false;
    int handshakeRetries = 0;
    QString progressText;
    bool readCommitted = false;
    bool transferComplete = false;

    MemoryImage staged; // blocks of a read, committed to the image only when the last one arrived
    QTimer tmrOvertime;
    QTimer replyWindow;
    ReplyMatcher matcher;
    bool replyStarted = false;
    bool awaitingDrain = false;
    bool cancelled = false;
};

} // namespace velor
