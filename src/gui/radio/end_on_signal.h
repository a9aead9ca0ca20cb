#pragma once

#include "gui/widgets/program_state.h"

#include <QObject>

#include <functional>

namespace velor {

class SignalWatch;

// Ends the program on SIGTERM, SIGINT or SIGHUP (a logout, Ctrl+C in the terminal that started it, a
// closed terminal) the way a careful person would: a running transfer is cancelled first, so the radio
// gets its end command and the port is closed; windows waiting for an answer are cancelled; what the
// program would have told the user goes to the log (standard error) instead; then the program quits
// with the exit status 128 + the signal's number.
class EndOnSignal : public QObject {
    Q_OBJECT
public:
    explicit EndOnSignal(ProgramState &state, QObject *parent = nullptr);
    ~EndOnSignal() override;

    // What ends the program once nothing is running any more (QCoreApplication::exit by default).
    std::function<void(int exitStatus)> Quit;
    // The signal that began the end; 0 while none came.
    int Signal() const { return signal; }
    // Begins the end as that signal does.
    void Begin(int signalNumber);

private:
    void WindDown();

    ProgramState &state;
    SignalWatch *watch;
    int signal = 0;
    int passes = 0;
    bool waitingForTransfer = false;
};

} // namespace velor
