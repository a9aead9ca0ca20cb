// The program as it starts (command line, settings, main window, end on signals), reporting when its
// window is shown; for the start-up benchmark.

#include "app/program.h"
#include "gui/shell/main_window.h"
#include "shown_probe.h"

#include <memory>

int main(int argc, char *argv[]) {
    std::unique_ptr<velor::bench::ShownProbe> probe;
    return velor::RunProgram(argc, argv, [&probe](velor::ProgramState &, velor::MDIForm1 &window) {
        probe = std::make_unique<velor::bench::ShownProbe>(&window);
    });
}
