#pragma once

#include "core/codeplug/image_compare.h"
#include "core/codeplug/memory_image.h"
#include "core/radiolink/headless_transfer.h"

#include <QObject>
#include <QString>

#include <memory>
#include <vector>

namespace velor {

class SerialLink;

// How writing one radio and reading it back ended.
struct WriteVerifyOutcome {
    enum class Stage { Write, Verify };
    bool ok = false;
    Stage stage = Stage::Write;                      // where it stopped (Verify when it got through)
    TransferFailure failure = TransferFailure::None; // why the transfer of that stage failed
    QString portError;                               // the system's words for a port failure
    bool cancelled = false;                          // Cancel stopped it
    bool blocksSent = false;                         // the write got past the handshake
    std::vector<ImageDifference> differences;        // what the radio holds otherwise after the write
};

// Writes an image to the radio and reads back what the write sent (rows 0-251), then compares: the
// whole of programming one radio without a window. A failed transfer is not repeated (the person at the
// radio decides that); the port is closed between the two transfers and at the end.
class WriteVerify : public QObject {
    Q_OBJECT
public:
    // `link` is the serial link both transfers use.
    explicit WriteVerify(SerialLink &link, QObject *parent = nullptr);
    ~WriteVerify() override;

    // Starts writing `image` to `device`; `finished` follows.
    void Start(const MemoryImage &image, const QString &device);
    bool Running() const { return session != nullptr; }
    // Stops the running transfer the way Cancel does; `finished` follows with cancelled set.
    void Cancel();
    // Time limits for the transfers (see CloneTransfer::SetTimeLimits); 0 keeps the radio's.
    void SetTimeLimits(int firstByteMs, int wholeReplyMs) {
        firstByteLimitMs = firstByteMs;
        wholeReplyLimitMs = wholeReplyMs;
    }

signals:
    void finished(const velor::WriteVerifyOutcome &outcome);
    // The stage running and its completion percentage.
    void progress(velor::WriteVerifyOutcome::Stage stage, const QString &percent);

private:
    void Run(const TransferPlan &plan, MemoryImage &target);
    void OnFinished(bool ok);
    void Finish();

    SerialLink &link;
    QString device;
    MemoryImage sent;
    MemoryImage radio;
    WriteVerifyOutcome outcome;
    std::unique_ptr<CloneTransfer> engine;
    std::unique_ptr<HeadlessTransfer> session;
    int firstByteLimitMs = 0;
    int wholeReplyLimitMs = 0;
};

} // namespace velor
