#pragma once

#include "core/codeplug/memory_image.h"
#include "core/radiolink/reply_matcher.h"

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

enum class MessageIcon { Information, Warning, Error };

// The clone transfer: reads or writes 64-byte blocks of the image over the serial link. Event driven by
// the link's receive notification: a reply is recognised by its content and the next frame leaves the
// moment it is complete; single-shot timers only bound the waiting (2000 ms for a first byte, 200 ms
// for the whole reply). Nothing blocks the UI thread. Questions and messages leave as signals for the
// front end to answer.
class CloneTransfer : public QObject {
    Q_OBJECT
public:
    CloneTransfer(MemoryImage &image, SerialLink &link, QObject *parent = nullptr);
    ~CloneTransfer() override;

    // Set by the starter before TransferDatas.
    int TransferDirection = 0; // 0 read from the radio, 1 write to the radio
    int DataStep = 0;          // first block (image row, multiple of 4)
    int ExitStep = 252;        // last block
    bool ShowPrg = true;
    QString Device; // serial device the transfer uses
    int Language = 0;
    // After the end command: the pause before the transfer reports its end (the clone window's 200 ms),
    // or 0 to report it as soon as the command has left for the port.
    int ClosePauseMs = kClosePauseMs;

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

    // State of the transfer.
    int CurrentStep = kHandshakeStep;
    int SavedStep = kHandshakeStep;
    int ExpectedLength = 0;
    bool Finished = false;
    bool Failed = false;
    bool CompletedOk = false;
    int HandshakeRetries = 0;
    QString ProgressText;
    // True once every block of a read arrived and was put into the image.
    bool ReadCommitted = false;
    // True once the end command followed the last block.
    bool TransferComplete = false;

    // "Now Reading !" or "Now Writting !" in the current language.
    QString StatusText() const;
    // Bytes held back for the reply of the current step (never more than one reply).
    qsizetype HeldBytes() const { return matcher.Held(); }

    // Wire frames, exposed for the tests and the test radio.
    static QByteArray HandshakeFrame();
    static QByteArray ReadFrame(int block);
    static QByteArray WriteFrame(const MemoryImage &image, int block);

signals:
    void statusChanged(const QString &line);
    // A message for the user (text, title, icon); the front end shows it and returns.
    void message(const QString &text, const QString &title, MessageIcon icon);
    // "Check Connection. Retry or Cancel?": answer with AnswerRetry.
    void retryRequested();
    // The port could not be opened (system error description); no transfer runs.
    void portFailed(const QString &description);
    // The transfer is over and the clone window should close.
    void closeRequested();

private:
    void SendStep();
    void OnOvertime();
    void OnDataReceived();
    void OnReplyWindow();
    void OnAllSent();
    void ActOnReply(const QByteArray &reply);
    void Advance();
    void FailurePath();
    void PauseBeforeClose();
    void SetStatus();
    void StopTimers();

    MemoryImage &image;
    SerialLink &link;
    MemoryImage staged; // blocks of a read, committed to the image only when the last one arrived
    QTimer tmrOvertime;
    QTimer replyWindow;
    ReplyMatcher matcher;
    bool replyStarted = false;
    bool awaitingDrain = false;
    bool cancelled = false;
};

} // namespace velor
