#include "core/radiolink/clone_transfer.h"

#include "core/config/log.h"
#include "core/radiolink/serial_port.h"
#include "core/radiolink/serial_trace.h"

namespace velor {

namespace {
constexpr int kBlockBytes = kRadio.blockBytes;

void SingleShot(QTimer &timer) {
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
}
} // namespace

void CloneTransfer::Mark(const QString &text) {
    if (SerialTrace *trace = link.Trace())
        trace->Mark(text);
}

QString StatusLine(const QString &directionWords, const QString &progress) {
    return progress.isEmpty() ? directionWords : directionWords + QStringLiteral("   ") + progress;
}

CloneTransfer::CloneTransfer(MemoryImage &image, SerialLink &link, const TransferPlan &plan, QObject *parent)
    : QObject(parent), image(image), link(link), plan(plan) {
    for (QTimer *t : {&tmrOvertime, &replyWindow})
        SingleShot(*t);
    connect(&tmrOvertime, &QTimer::timeout, this, &CloneTransfer::OnOvertime);
    connect(&replyWindow, &QTimer::timeout, this, &CloneTransfer::OnReplyWindow);
    connect(&link, &SerialLink::dataReceived, this, &CloneTransfer::OnDataReceived);
    connect(&link, &SerialLink::allSent, this, &CloneTransfer::OnAllSent);
    connect(&link, &SerialLink::lineFailed, this, &CloneTransfer::OnLineFailed);
}

CloneTransfer::~CloneTransfer() = default;

QByteArray CloneTransfer::HandshakeFrame() {
    return QByteArray(kRadio.handshake);
}

QByteArray CloneTransfer::ReadFrame(int block) {
    const int address = block * kRowSize;
    QByteArray f;
    f.append('R')
        .append(static_cast<char>(address >> 8))
        .append(static_cast<char>(address & 0xFF))
        .append(static_cast<char>(kBlockBytes));
    return f;
}

QByteArray CloneTransfer::WriteFrame(const MemoryImage &image, int block) {
    const int address = block * kRowSize;
    QByteArray f;
    f.append('W')
        .append(static_cast<char>(address >> 8))
        .append(static_cast<char>(address & 0xFF))
        .append(static_cast<char>(kBlockBytes));
    f.append(image.Slice(address, kBlockBytes));
    return f;
}

void CloneTransfer::StopTimers() {
    tmrOvertime.stop();
    replyWindow.stop();
    awaitingDrain = false;
}

void CloneTransfer::TransferDatas() {
    StopTimers();
    link.Close();
    openFailed = !link.Open(device);
    if (openFailed) {
        Mark(QStringLiteral("outcome: the port could not be opened"));
        finished = true;
        completedOk = true; // nothing ran: the window may close at once
        emit portFailed(link.ErrorString());
        return;
    }
    link.SetThreshold(0);
    link.ClearReceive();
    link.ClearSend();
    qCInfo(lcClone).nospace() << (plan.TransferDirection == 0 ? "read" : "write") << " of blocks "
                              << plan.DataStep << "-" << plan.ExitStep << " on " << device;
    if (plan.TransferDirection == 0 && !readCommitted)
        staged = image;
    finished = false;
    failed = false;
    completedOk = false;
    savedStep = currentStep = kHandshakeStep;
    SetStatus(); // a restart begins again at the handshake
    SendStep();
}

void CloneTransfer::SendStep() {
    QByteArray frame;
    if (currentStep == kHandshakeStep) {
        frame = HandshakeFrame();
        expectedLength = kRadio.handshakeReplyBytes;
        // Only a write checks the model, so only a write needs to find it in the answer.
        matcher.Expect(frame, AnswerKind::Handshake,
                       plan.TransferDirection == 1 ? image.Slice(kModelId, kRadio.IdentifierLength())
                                                   : QByteArray());
    } else if (currentStep == kEndStep) {
        frame = QByteArray("E");
        expectedLength = 0;
    } else if (plan.TransferDirection == 0) {
        frame = ReadFrame(currentStep);
        expectedLength = ReplyMatcher::kBlockHeaderBytes + kBlockBytes;
        matcher.Expect(frame, AnswerKind::Block);
    } else {
        frame = WriteFrame(image, currentStep);
        expectedLength = 1;
        matcher.Expect(frame, AnswerKind::Ack);
    }
    // Whatever is still queued or arrived before the frame belongs to no reply of this step.
    link.ClearSend();
    link.ClearReceive();
    replyStarted = false;
    link.Send(frame);
    if (currentStep == kEndStep) {
        link.SetThreshold(0);
        transferComplete = true;
        finished = true;
        completedOk = true;
        PauseBeforeClose();
    } else {
        link.SetThreshold(1);
        tmrOvertime.start(firstByteLimitMs);
    }
}

void CloneTransfer::OnDataReceived() {
    const QByteArray bytes = link.ReadAll(); // late bytes of an abandoned step are dropped as well
    if (failed || finished || expectedLength == 0 || bytes.isEmpty())
        return;
    if (!replyStarted) {
        replyStarted = true;
        tmrOvertime.stop();
        replyWindow.start(wholeReplyLimitMs);
    }
    if (matcher.Feed(bytes)) {
        replyWindow.stop();
        link.SetThreshold(0);
        ActOnReply(matcher.Answer());
    }
}

void CloneTransfer::OnReplyWindow() {
    // The whole-reply time is over. A handshake answered with another model's identifier, and nothing
    // else, is the answer of another radio: it goes to the model check. Anything else (noise, bytes
    // around an answer, too few) is a line problem and takes the failure path.
    if (failed || finished)
        return;
    link.SetThreshold(0);
    Mark(QStringLiteral("timeout: the reply was not complete within %1 ms").arg(wholeReplyLimitMs));
    if (matcher.AnotherModelAnswered())
        ActOnReply(matcher.Answer());
    else
        FailurePath();
}

void CloneTransfer::ActOnReply(const QByteArray &reply) {
    if (currentStep == kHandshakeStep) {
        if (plan.TransferDirection == 1) {
            for (int i = 0; i < kRadio.IdentifierLength(); ++i) {
                if (static_cast<uint8_t>(reply[i]) != image[kModelId + i]) {
                    qCInfo(lcClone) << "a radio of another model answered:"
                                    << reply.left(kRadio.IdentifierLength());
                    Mark(QStringLiteral("outcome: a radio of another model answered"));
                    emit note(TransferNote::ModelError);
                    finished = true;
                    FailurePath();
                    return;
                }
            }
        }
        savedStep = currentStep = plan.DataStep;
    } else {
        if (plan.TransferDirection == 0) {
            staged.Write(currentStep * kRowSize,
                         reinterpret_cast<const uint8_t *>(reply.constData()) +
                             ReplyMatcher::kBlockHeaderBytes,
                         kBlockBytes);
        }
        Advance();
    }
    SetStatus();
    SendStep();
}

void CloneTransfer::Advance() {
    if (savedStep == plan.ExitStep) {
        savedStep = kEndStep;
        if (plan.TransferDirection == 0) {
            // Every block arrived: only now does the radio's data replace the image.
            for (int block = plan.DataStep; block <= plan.ExitStep; block += kRadio.BlockRows())
                image.Write(block * kRowSize, staged.data() + block * kRowSize, kBlockBytes);
            readCommitted = true;
        }
    } else {
        savedStep += kRadio.BlockRows();
    }
    currentStep = savedStep;
}

void CloneTransfer::SetStatus() {
    QString shown;
    if (plan.ShowPrg && currentStep >= plan.DataStep) {
        if (currentStep == kEndStep) {
            progressText = QStringLiteral("100.00%");
        } else {
            const int span = plan.ExitStep - plan.DataStep;
            const int hundredths = span > 0 ? ((currentStep - plan.DataStep) * 20000 / span + 1) / 2 : 0;
            progressText =
                QStringLiteral("%1.%2%").arg(hundredths / 100).arg(hundredths % 100, 2, 10, QLatin1Char('0'));
        }
        shown = progressText;
    }
    emit statusChanged(shown);
}

void CloneTransfer::FailurePath() {
    replyWindow.stop();
    link.SetThreshold(0);
    failed = true;
    tmrOvertime.start(1);
}

void CloneTransfer::PauseBeforeClose() {
    if (closePauseMs > 0) {
        tmrOvertime.start(closePauseMs);
        return;
    }
    // Report the end once the end command has left for the port; the time limit still bounds it.
    awaitingDrain = true;
    tmrOvertime.start(link.BytesToWrite() == 0 ? 0 : wholeReplyLimitMs);
}

void CloneTransfer::OnAllSent() {
    if (awaitingDrain)
        tmrOvertime.start(0);
}

void CloneTransfer::OnLineFailed(const QString &description) {
    // A pulled cable ends a step in progress at once, with the port's own words. Between steps (a
    // failure being reported, the end command gone out) the closed port shows when the transfer goes on.
    if (failed || finished)
        return;
    StopTimers();
    finished = true;
    completedOk = true; // nothing more can be sent: the window may close
    qCInfo(lcClone) << "the port failed at step" << currentStep << ":" << description;
    Mark(QStringLiteral("outcome: the port failed at step %1: %2").arg(currentStep).arg(description));
    emit portFailed(description);
}

void CloneTransfer::OnOvertime() {
    tmrOvertime.stop();
    if (!finished && !failed)
        Mark(QStringLiteral("timeout: no reply within %1 ms").arg(firstByteLimitMs));
    awaitingDrain = false;
    // A handshake that got no usable answer is repeated; one that met another model, or a transfer
    // being closed, is over.
    if (!cancelled && !finished && handshakeRetries < 2 && currentStep == kHandshakeStep) {
        ++handshakeRetries;
        qCInfo(lcClone) << "no answer to the handshake: trying again" << handshakeRetries;
        Mark(QStringLiteral("retry %1 of the handshake").arg(handshakeRetries));
        TransferDatas();
        return;
    }
    if (finished) {
        qCInfo(lcClone) << (transferComplete ? "transfer complete" : "transfer ended at step") << currentStep;
        Mark(transferComplete ? QStringLiteral("outcome: the transfer is complete")
                              : QStringLiteral("outcome: the transfer ended at step %1").arg(currentStep));
        if (completedOk)
            emit note(plan.TransferDirection == 0 ? TransferNote::ReadCompleted
                                                  : TransferNote::WriteCompleted);
        completedOk = true;
        emit closeRequested();
        return;
    }
    qCInfo(lcClone) << "no usable reply at step" << currentStep << ": asking whether to retry";
    Mark(QStringLiteral("no usable reply at step %1: Retry or Cancel?").arg(currentStep));
    emit retryRequested();
}

void CloneTransfer::AnswerRetry(bool retry) {
    Mark(retry ? QStringLiteral("retry: the transfer starts again") : QStringLiteral("outcome: cancelled"));
    if (retry)
        TransferDatas();
    else
        emit closeRequested();
}

void CloneTransfer::Cancel() {
    cancelled = true;
    Mark(QStringLiteral("outcome: cancelled"));
    emit closeRequested();
}

bool CloneTransfer::RequestClose() {
    const bool allowed = completedOk;
    StopTimers();
    if (!link.IsOpen() && !device.isEmpty())
        link.Open(device);
    link.Send(QByteArray("E"));
    link.SetThreshold(0);
    finished = true;
    PauseBeforeClose();
    return allowed;
}

void CloneTransfer::Shutdown() {
    StopTimers();
    link.Close();
}

} // namespace velor
