#pragma once

#include "core/radiolink/clone_transfer.h"

#include <QList>

namespace velor {

// Why a transfer without a window ended without success.
enum class TransferFailure {
    None,            // it completed (or was cancelled before anything failed)
    CheckConnection, // the radio stopped answering and no retry was left
    ModelError,      // a radio of another model answered a write
    PortRefused,     // the port could not be opened; PortError holds the system's words
    PortLost,        // the port failed during the transfer (a pulled cable); PortError as well
};

// Runs a clone transfer without a window: answers "Retry or Cancel?" with Retry a fixed number of
// times, then Cancel, and closes the way the clone window does, without its pause: the end is reported
// as soon as the end command has left for the port. Used by the command-line tool, which words what
// it reports.
class HeadlessTransfer : public QObject {
    Q_OBJECT
public:
    HeadlessTransfer(CloneTransfer &engine, int retries, QObject *parent = nullptr);

    // Starts the transfer; `finished` follows when it is over.
    void Start();
    bool Running() const { return running; }
    // Cancels the running transfer as the Cancel button does (the end command goes out); `finished`
    // follows with false.
    void Cancel();

    // What the transfer told, in order.
    QList<TransferNote> Notes;
    // Why the transfer failed; None after a complete transfer.
    TransferFailure Failure = TransferFailure::None;
    // The system's description of a port failure (PortRefused, PortLost).
    QString PortError;
    int RetriesUsed = 0;

signals:
    void finished(bool ok);
    // The completion percentage, as CloneTransfer::statusChanged gives it.
    void progress(const QString &progress);

private:
    void Close();

    CloneTransfer &engine;
    int retries;
    bool running = false;
};

} // namespace velor
