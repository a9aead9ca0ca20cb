// Linked into every GUI test: the windows' factories are registered as the program's main() does, as
// soon as the test's application object exists.
#include "app/windows.h"

#include <QCoreApplication>

namespace {
void RegisterAppWindows() {
    velor::RegisterWindows();
}
} // namespace

Q_COREAPP_STARTUP_FUNCTION(RegisterAppWindows)
