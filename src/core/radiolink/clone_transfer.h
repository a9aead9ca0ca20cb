#pragma once

#include "core/codeplug/memory_image.h"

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
constexpr int kQuietMs = 1;               // a complete reply is taken once the line is quiet this long
constexpr int kAmbiguousQuietMs = 30;     // quiet time when the reply might still be an echo

enum class MessageIcon { Information, Warning, Error };

// The clone transfer: reads or writes 64-byte blocks of the image over the serial link. Event driven:
// two single-shot timers and the link's receive notification; nothing blocks the UI thread. Questions
// and messages leave as signals for the front end to answer.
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

    // Starts, or starts again, the transfer from the handshake.
    void TransferDatas();
    // The answer to retryRequested: true runs the transfer again from the handshake, false closes.
    void AnswerRetry(bool retry);
    // The clone window is asked to close (by the program or the user): sends "E"; true when the close
    // may proceed (only after CompletedOk).
    bool RequestClose();
    // The window really closes: closes the port.
    void Shutdown();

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
    void OnSendTimer();
    void OnOvertime();
    void OnDataReceived();
    void OnReplyWindow();
    void TakeReply();
    void ActOnReply(const QByteArray &reply);
    void Advance();
    void FailurePath();
    void SetStatus();
    int NeededBytes() const;

    MemoryImage &image;
    SerialLink &link;
    MemoryImage staged; // blocks of a read, committed to the image only when the last one arrived
    QTimer tmrSend;
    QTimer tmrOvertime;
    QTimer replyWindow;
    QTimer quiet;
    QByteArray sentFrame;
    QByteArray received;
    bool replyStarted = false;
};

} // namespace velor
