#include "core/radiolink/headless_transfer.h"

#include "core/i18n/tr.h"
#include "core/radiolink/port_naming.h"

namespace velor {

HeadlessTransfer::HeadlessTransfer(CloneTransfer &engine, int retries, QObject *parent)
    : QObject(parent), engine(engine), retries(retries) {
    engine.SetClosePause(0);
    connect(&engine, &CloneTransfer::statusChanged, this, &HeadlessTransfer::progress);
    connect(&engine, &CloneTransfer::message, this,
            [this](const QString &text, const QString &, MessageIcon icon) {
                Messages << text;
                if (icon != MessageIcon::Information)
                    FailureText = text;
            });
    connect(&engine, &CloneTransfer::retryRequested, this, [this] {
        if (RetriesUsed < this->retries) {
            ++RetriesUsed;
            this->engine.AnswerRetry(true);
        } else {
            FailureText =
                Tr(this->engine.Language(), /*% "Check Connection." */ QT_TRID_NOOP("check-connection"));
            this->engine.AnswerRetry(false);
        }
    });
    connect(&engine, &CloneTransfer::portFailed, this, [this](const QString &description) {
        const QString &device = this->engine.Device();
        // A port another program holds is said so, with the program where its lock file names it.
        if (this->engine.PortOpenFailed() && SaysInUse(description))
            FailureText =
                QStringLiteral("%1: %2 (%3)")
                    .arg(device, InUseText(FindPortHolder(device), this->engine.Language()), description);
        else
            FailureText = device + QStringLiteral(": ") + description;
        Messages << description;
        this->engine.Shutdown();
        running = false;
        emit finished(false);
    });
    connect(&engine, &CloneTransfer::closeRequested, this, &HeadlessTransfer::Close);
}

void HeadlessTransfer::Start() {
    running = true;
    FailureText.clear();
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
        FailureText.clear();
    emit finished(ok);
}

} // namespace velor
