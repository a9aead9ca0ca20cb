#include "core/radiolink/progress_pacer.h"

namespace velor {

ProgressPacer::ProgressPacer(QObject *parent) : QObject(parent) {
    wait.setSingleShot(true);
    connect(&wait, &QTimer::timeout, this, &ProgressPacer::ShowPending);
}

void ProgressPacer::Offer(const QString &line) {
    pending = line;
    hasPending = true;
    if (wait.isActive())
        return;
    const qint64 since = lastShown.isValid() ? lastShown.elapsed() : kIntervalMs;
    if (since >= kIntervalMs)
        ShowPending();
    else
        wait.start(int(kIntervalMs - since));
}

void ProgressPacer::Flush() {
    wait.stop();
    if (hasPending)
        ShowPending();
}

void ProgressPacer::ShowPending() {
    if (!hasPending)
        return;
    hasPending = false;
    lastShown.start();
    emit show(pending);
}

} // namespace velor
