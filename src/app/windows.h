#pragma once

namespace velor {

// Registers the factories of every window the shell opens (the modal windows of the command table, the
// two child editors, the clone and verify windows). Called once before the main window is made; calling
// it again changes nothing.
void RegisterWindows();

} // namespace velor
