#pragma once

#include <functional>

namespace velor {

struct ProgramState;
class MDIForm1;

// The program as the desktop or a terminal starts it: the application, its command line, the main
// window on the whole screen, the end on a termination signal, and the event loop. `prepare` (for tests
// and benchmarks that run the program as it is) sees the state and the window before the window shows.
// Returns the exit status.
int RunProgram(int argc, char *argv[], const std::function<void(ProgramState &, MDIForm1 &)> &prepare = {});

} // namespace velor
