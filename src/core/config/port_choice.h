#pragma once

#include "core/radiolink/port_naming.h"

namespace velor {

struct Session;
class SettingsStore;

// The program's port choice: what the session holds of it, handed to the radio link, and how the
// settings remember it from one run to the next.

// The program's list of serial devices: the state's, made on first use (the machine's ports, scanned
// once and kept up to date).
PortInfoSource &SerialPorts(Session &state);

// The port transfers use, as the session holds it: the COM number, the chosen device, the --port device.
PortSelection PortSelectionOf(const Session &state);

// Settings values of the chosen port.
constexpr const char *kComPortValue = "ComPort";             // the device identity
constexpr const char *kComPortNumberValue = "ComPortNumber"; // its COM number when it was chosen
// Brings back the chosen port: the identity, and the COM number it has now (or had when chosen).
void RestorePortChoice(Session &state, const SettingsStore &settings, const PortInfoSource &source);
// The same in two steps, for a start that does not wait for the ports to be scanned: the stored choice
// (the identity and the COM number it had when chosen), then the number of the position its adapter
// has now.
void RestorePortChoice(Session &state, const SettingsStore &settings);
void FollowChosenPort(Session &state, const PortInfoSource &source);
// Remembers the chosen port; nothing is written while none was chosen.
void StorePortChoice(const Session &state, SettingsStore &settings);

} // namespace velor
