#include "core/radiolink/clone_transfer.h"

#include "core/config/texts.h"
#include "core/radiolink/serial_port.h"

namespace velor {

namespace {
constexpr int kBlockBytes = 64;
constexpr qsizetype kReceiveKeep = 64 * 1024; // only the last bytes of a reply count

void SingleShot(QTimer &timer) {
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
}
} // namespace

CloneTransfer::CloneTransfer(MemoryImage &image, SerialLink &link, QObject *parent)
    : QObject(parent), image(image), link(link) {
    for (QTimer *t : {&tmrSend, &tmrOvertime, &replyWindow, &quiet})
        SingleShot(*t);
    connect(&tmrSend, &QTimer::timeout, this, &CloneTransfer::OnSendTimer);
    connect(&tmrOvertime, &QTimer::timeout, this, &CloneTransfer::OnOvertime);
    connect(&replyWindow, &QTimer::timeout, this, &CloneTransfer::OnReplyWindow);
    connect(&quiet, &QTimer::timeout, this, &CloneTransfer::TakeReply);
    connect(&link, &SerialLink::dataReceived, this, &CloneTransfer::OnDataReceived);
}

CloneTransfer::~CloneTransfer() = default;

QByteArray CloneTransfer::HandshakeFrame() {
    return QByteArray("GONLINE");
}

QByteArray CloneTransfer::ReadFrame(int block) {
    const int address = block * kRowSize;
    QByteArray f;
    f.append('R')
        .append(static_cast<char>(address >> 8))
        .append(static_cast<char>(address & 0xFF))
        .append('\x40');
    return f;
}

QByteArray CloneTransfer::WriteFrame(const MemoryImage &image, int block) {
    const int address = block * kRowSize;
    QByteArray f;
    f.append('W')
        .append(static_cast<char>(address >> 8))
        .append(static_cast<char>(address & 0xFF))
        .append('\x40');
    f.append(image.Slice(address, kBlockBytes));
    return f;
}

QString CloneTransfer::StatusText() const {
    return GetText(Language, TransferDirection == 0 ? 1652 : 1653);
}

void CloneTransfer::TransferDatas() {
    tmrSend.stop();
    tmrOvertime.stop();
    replyWindow.stop();
    quiet.stop();
    link.Close();
    if (!link.Open(Device)) {
        Finished = true;
        CompletedOk = true; // nothing ran: the window may close at once
        emit portFailed(link.ErrorString());
        return;
    }
    link.SetThreshold(0);
    link.ClearReceive();
    link.ClearSend();
    if (TransferDirection == 0 && !ReadCommitted)
        staged = image;
    Finished = false;
    Failed = false;
    CompletedOk = false;
    SavedStep = CurrentStep = kHandshakeStep;
    SetStatus(); // a restart begins again at the handshake
    tmrSend.start(1);
}

void CloneTransfer::OnSendTimer() {
    tmrSend.stop();
    link.ClearSend();
    QByteArray frame;
    if (CurrentStep == kHandshakeStep) {
        frame = HandshakeFrame();
        ExpectedLength = 8;
    } else if (CurrentStep == kEndStep) {
        frame = QByteArray("E");
        ExpectedLength = 0;
    } else if (TransferDirection == 0) {
        frame = ReadFrame(CurrentStep);
        ExpectedLength = 68;
    } else {
        frame = WriteFrame(image, CurrentStep);
        ExpectedLength = 1;
    }
    link.Send(frame);
    // Bytes that arrived before the frame went out belong to no reply.
    link.ClearReceive();
    received.clear();
    replyStarted = false;
    sentFrame = frame;
    link.SetThreshold(1);
    if (CurrentStep == kEndStep) {
        link.SetThreshold(0);
        TransferComplete = true;
        Finished = true;
        CompletedOk = true;
        tmrOvertime.start(kWholeReplyMs);
    } else {
        tmrOvertime.start(kFirstByteTimeoutMs);
    }
}

int CloneTransfer::NeededBytes() const {
    // A cable that echoes what it sends returns the frame first; the reply follows it.
    const bool echo = received.size() >= sentFrame.size() && received.startsWith(sentFrame);
    return ExpectedLength + (echo ? int(sentFrame.size()) : 0);
}

void CloneTransfer::OnDataReceived() {
    if (Failed || Finished || ExpectedLength == 0) {
        link.ReadAll(); // late bytes of an abandoned step
        return;
    }
    received.append(link.ReadAll());
    if (received.size() > kReceiveKeep)
        received.remove(0, received.size() - kReceiveKeep);
    if (!replyStarted) {
        replyStarted = true;
        tmrOvertime.stop();
        replyWindow.start(kWholeReplyMs);
    }
    if (received.size() >= NeededBytes())
        quiet.start(kQuietMs);
    else if (received.size() >= ExpectedLength)
        quiet.start(kAmbiguousQuietMs); // enough bytes, but they may still be our own echo
    else
        quiet.stop();
}

void CloneTransfer::OnReplyWindow() {
    // The whole-reply window is over: take what is there, or fail.
    if (received.size() >= ExpectedLength)
        TakeReply();
    else
        FailurePath();
}

void CloneTransfer::TakeReply() {
    quiet.stop();
    replyWindow.stop();
    if (Failed || Finished || ExpectedLength == 0 || received.size() < ExpectedLength)
        return;
    link.SetThreshold(0);
    const QByteArray reply = received.right(ExpectedLength);
    received.clear();
    ActOnReply(reply);
}

void CloneTransfer::ActOnReply(const QByteArray &reply) {
    if (CurrentStep == kHandshakeStep) {
        if (TransferDirection == 1) {
            for (int i = 0; i < 6; ++i) {
                if (static_cast<uint8_t>(reply[i]) != image[kModelId + i]) {
                    emit message(Tr(Language, "Model error!", "机型错误！"), QStringLiteral("Warning"),
                                 MessageIcon::Error);
                    Finished = true;
                    FailurePath();
                    return;
                }
            }
        }
        SavedStep = CurrentStep = DataStep;
    } else {
        if (TransferDirection == 0) {
            staged.Write(CurrentStep * kRowSize, reinterpret_cast<const uint8_t *>(reply.constData()) + 4,
                         kBlockBytes);
        }
        Advance();
    }
    SetStatus();
    tmrSend.start(1);
}

void CloneTransfer::Advance() {
    if (SavedStep == ExitStep) {
        SavedStep = kEndStep;
        if (TransferDirection == 0) {
            // Every block arrived: only now does the radio's data replace the image.
            for (int block = DataStep; block <= ExitStep; block += 4)
                image.Write(block * kRowSize, staged.data() + block * kRowSize, kBlockBytes);
            ReadCommitted = true;
        }
    } else {
        SavedStep += 4;
    }
    CurrentStep = SavedStep;
}

void CloneTransfer::SetStatus() {
    QString line = StatusText();
    if (ShowPrg && CurrentStep >= DataStep) {
        if (CurrentStep == kEndStep) {
            ProgressText = QStringLiteral("100.00%");
        } else {
            const int span = ExitStep - DataStep;
            const int hundredths = span > 0 ? ((CurrentStep - DataStep) * 20000 / span + 1) / 2 : 0;
            ProgressText =
                QStringLiteral("%1.%2%").arg(hundredths / 100).arg(hundredths % 100, 2, 10, QLatin1Char('0'));
        }
        line += QStringLiteral("   ") + ProgressText;
    }
    emit statusChanged(line);
}

void CloneTransfer::FailurePath() {
    quiet.stop();
    replyWindow.stop();
    link.SetThreshold(0);
    Failed = true;
    tmrOvertime.start(1);
}

void CloneTransfer::OnOvertime() {
    tmrOvertime.stop();
    if (HandshakeRetries < 2 && CurrentStep == kHandshakeStep) {
        ++HandshakeRetries;
        TransferDatas();
        return;
    }
    if (Finished) {
        if (CompletedOk) {
            emit message(GetText(Language, TransferDirection == 0 ? 1608 : 1609), QStringLiteral("VELOR-T3"),
                         MessageIcon::Information);
        }
        CompletedOk = true;
        emit closeRequested();
        return;
    }
    emit retryRequested();
}

void CloneTransfer::AnswerRetry(bool retry) {
    if (retry)
        TransferDatas();
    else
        emit closeRequested();
}

bool CloneTransfer::RequestClose() {
    const bool allowed = CompletedOk;
    tmrSend.stop();
    quiet.stop();
    replyWindow.stop();
    if (!link.IsOpen() && !Device.isEmpty())
        link.Open(Device);
    link.Send(QByteArray("E"));
    link.SetThreshold(0);
    Finished = true;
    tmrOvertime.start(kWholeReplyMs);
    return allowed;
}

void CloneTransfer::Shutdown() {
    tmrSend.stop();
    tmrOvertime.stop();
    replyWindow.stop();
    quiet.stop();
    link.Close();
}

} // namespace velor
