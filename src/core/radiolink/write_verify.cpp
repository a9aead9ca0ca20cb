#include "core/radiolink/write_verify.h"

#include "core/radiolink/transfer_plan.h"

#include <QTimer>

namespace velor {

WriteVerify::WriteVerify(SerialLink &link, QObject *parent) : QObject(parent), link(link) {}

WriteVerify::~WriteVerify() {
    if (engine)
        engine->Shutdown();
}

void WriteVerify::Start(const MemoryImage &image, const QString &target) {
    if (Running())
        return;
    device = target;
    sent = image;
    outcome = WriteVerifyOutcome{};
    Run(TransferPlan::FullWrite(), sent);
}

void WriteVerify::Cancel() {
    if (!session)
        return;
    outcome.cancelled = true;
    session->Cancel();
}

void WriteVerify::Run(const TransferPlan &plan, MemoryImage &target) {
    session.reset();
    engine = std::make_unique<CloneTransfer>(target, link, plan);
    engine->SetDevice(device);
    if (firstByteLimitMs > 0)
        engine->SetTimeLimits(firstByteLimitMs, wholeReplyLimitMs);
    session = std::make_unique<HeadlessTransfer>(*engine, 0);
    const WriteVerifyOutcome::Stage stage = outcome.stage;
    connect(session.get(), &HeadlessTransfer::progress, this,
            [this, stage](const QString &percent) { emit progress(stage, percent); });
    if (stage == WriteVerifyOutcome::Stage::Write)
        connect(engine.get(), &CloneTransfer::statusChanged, this, [this] {
            outcome.blocksSent = outcome.blocksSent || engine->CurrentStep() != kHandshakeStep;
        });
    connect(session.get(), &HeadlessTransfer::finished, this, &WriteVerify::OnFinished);
    session->Start();
}

void WriteVerify::OnFinished(bool ok) {
    outcome.failure = session->Failure;
    outcome.portError = session->PortError;
    // The transfer objects are let go once their signal has returned.
    QTimer::singleShot(0, this, [this, ok] {
        if (!ok || outcome.cancelled) {
            Finish();
            return;
        }
        if (outcome.stage == WriteVerifyOutcome::Stage::Write) {
            outcome.stage = WriteVerifyOutcome::Stage::Verify;
            radio = sent;
            Run(TransferPlan::VerifyRead(), radio);
            return;
        }
        outcome.differences = CompareWritten(sent, radio);
        outcome.ok = outcome.differences.empty();
        Finish();
    });
}

void WriteVerify::Finish() {
    session.reset();
    engine.reset();
    emit finished(outcome);
}

} // namespace velor
