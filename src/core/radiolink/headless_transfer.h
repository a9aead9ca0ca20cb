#pragma once

#include "core/radiolink/clone_transfer.h"

#include <QStringList>

namespace velor {

// Runs a clone transfer without a window: answers "Retry or Cancel?" with Retry a fixed number of
// times, then Cancel, and closes the way the clone window does, without its pause: the end is reported
// as soon as the end command has left for the port. Used by the command-line tool.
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

    // Messages the transfer showed, in order (text only).
    QStringList Messages;
    // Why the transfer failed, in the program's words ("Check Connection.", "Model error!", the port's
    // error description); empty after a complete transfer.
    QString FailureText;
    int RetriesUsed = 0;

signals:
    void finished(bool ok);
    void progress(const QString &statusLine);

private:
    void Close();

    CloneTransfer &engine;
    int retries;
    bool running = false;
};

} // namespace velor
