#include "core/radiolink/headless_transfer.h"

namespace velor {

HeadlessTransfer::HeadlessTransfer(CloneTransfer &engine, int retries, QObject *parent)
    : QObject(parent), engine(engine), retries(retries) {
    engine.SetClosePause(0);
    connect(&engine, &CloneTransfer::statusChanged, this, &HeadlessTransfer::progress);
    connect(&engine, &CloneTransfer::note, this, [this](TransferNote note) {
        Notes << note;
        if (note == TransferNote::ModelError)
            Failure = TransferFailure::ModelError;
    });
    connect(&engine, &CloneTransfer::retryRequested, this, [this] {
        if (RetriesUsed < this->retries) {
            ++RetriesUsed;
            this->engine.AnswerRetry(true);
        } else {
            Failure = TransferFailure::CheckConnection;
            this->engine.AnswerRetry(false);
        }
    });
    connect(&engine, &CloneTransfer::portFailed, this, [this](const QString &description) {
        Failure = this->engine.PortOpenFailed() ? TransferFailure::PortRefused : TransferFailure::PortLost;
        PortError = description;
        this->engine.Shutdown();
        running = false;
        emit finished(false);
    });
    connect(&engine, &CloneTransfer::closeRequested, this, &HeadlessTransfer::Close);
}

void HeadlessTransfer::Start() {
    running = true;
    Failure = TransferFailure::None;
    PortError.clear();
    engine.TransferDatas();
}

void HeadlessTransfer::Cancel() {
    if (running)
        engine.Cancel();
}

void HeadlessTransfer::Close() {
    if (!running || !engine.RequestClose())
        return; // refused: the engine asks again once the end command has gone out
    engine.Shutdown();
    running = false;
    const bool ok =
        engine.TransferComplete() && (engine.Plan().TransferDirection == 1 || engine.ReadCommitted());
    if (ok)
        Failure = TransferFailure::None;
    emit finished(ok);
}

} // namespace velor
