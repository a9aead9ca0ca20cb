#include "gui/radio/end_on_signal.h"

#include "core/config/signal_watch.h"
#include "gui/radio/clone_window.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QtDebug>

#include <csignal>

namespace velor {

namespace {
// Windows that keep reopening after their Cancel do not hold the end up for ever.
constexpr int kMostPasses = 50;

bool TransferRunning() {
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<frmClone *>(w) && w->isVisible())
            return true;
    return false;
}
} // namespace

EndOnSignal::EndOnSignal(ProgramState &state, QObject *parent)
    : QObject(parent), state(state), watch(new SignalWatch({SIGTERM, SIGINT, SIGHUP}, this)) {
    Quit = [](int exitStatus) { QCoreApplication::exit(exitStatus); };
    connect(watch, &SignalWatch::received, this, &EndOnSignal::Begin);
}

EndOnSignal::~EndOnSignal() = default;

void EndOnSignal::Begin(int signalNumber) {
    if (signal)
        return; // already ending: the transfer's own time limits bound how long that takes
    signal = signalNumber;
    // From now on nobody answers: messages go to the log and questions take their cancelling answer.
    state.endRequested = true;
    qWarning().noquote() << QStringLiteral("VELOR-T3: %1 received: %2")
                                .arg(SignalWatch::Name(signalNumber),
                                     TransferRunning()
                                         ? QStringLiteral("the transfer in progress is cancelled, then the "
                                                          "program ends.")
                                         : QStringLiteral("the program ends."));
    WindDown();
}

void EndOnSignal::WindDown() {
    if (waitingForTransfer)
        return;
    QWidget *modal = QApplication::activeModalWidget();
    // The transfer ends the way its Cancel ends it; its window closes once the end command has gone
    // out, and only then does the rest go.
    if (auto *clone = qobject_cast<frmClone *>(modal)) {
        waitingForTransfer = true;
        connect(
            clone, &QDialog::finished, this,
            [this] {
                waitingForTransfer = false;
                WindDown();
            },
            Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
        clone->EndTransfer();
        return;
    }
    // A window over the transfer, or any other window waiting for an answer, is cancelled.
    if (auto *dialog = qobject_cast<QDialog *>(modal); dialog && ++passes < kMostPasses) {
        dialog->reject();
        QTimer::singleShot(0, this, &EndOnSignal::WindDown);
        return;
    }
    Quit(128 + signal);
}

} // namespace velor
