// The program as it is, for tests that run it as a child process: every message is printed on standard
// output ("asked: TEXT") and answered with its first button, as a person pressing OK would; the command
// named in VELOR_CHILD_COMMAND (a command key such as "miWrite") runs once the window is up, and "ready"
// is printed when it has started (or at once without a command).

#include "app/program.h"
#include "gui/shell/main_window.h"
#include "gui/widgets/program_state.h"

#include <QTimer>

#include <cstdio>

int main(int argc, char *argv[]) {
    using namespace velor;
    return RunProgram(argc, argv, [](ProgramState &state, MDIForm1 &window) {
        state.messageHook = [](const MessageRequest &request) {
            std::printf("asked: %s\n", request.text.toUtf8().constData());
            std::fflush(stdout);
            for (int b : {button::Ok, button::Yes, button::Retry})
                if (request.buttons & b)
                    return b;
            return button::Cancel;
        };
        const QString command = qEnvironmentVariable("VELOR_CHILD_COMMAND");
        QTimer::singleShot(0, &window, [&window, command] {
            std::printf("ready\n");
            std::fflush(stdout);
            if (!command.isEmpty())
                window.Dispatch(command);
        });
    });
}
