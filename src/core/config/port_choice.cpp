#include "core/config/port_choice.h"

#include "core/config/session.h"
#include "core/config/settings.h"

namespace velor {

namespace {
// The state's port choice becomes `selection` (the --port device is the state's own and stays).
void Adopt(Session &state, const PortSelection &selection) {
    state.ComPortNumber = selection.comPortNumber;
    state.ComPortIdentity = selection.identity;
}
} // namespace

PortInfoSource &SerialPorts(Session &state) {
    if (!state.portList)
        state.portList = std::make_shared<CachedPortInfo>();
    return *state.portList;
}

PortSelection PortSelectionOf(const Session &state) {
    return {state.ComPortNumber, state.ComPortIdentity, state.PortOverride};
}

void RestorePortChoice(Session &state, const SettingsStore &settings, const PortInfoSource &source) {
    RestorePortChoice(state, settings);
    FollowChosenPort(state, source);
}

void RestorePortChoice(Session &state, const SettingsStore &settings) {
    PortSelection selection = PortSelectionOf(state);
    RestorePortChoice(selection, settings.Read(QLatin1String(kComPortValue)),
                      settings.Read(QLatin1String(kComPortNumberValue)));
    Adopt(state, selection);
}

void FollowChosenPort(Session &state, const PortInfoSource &source) {
    PortSelection selection = PortSelectionOf(state);
    FollowChosenPort(selection, source);
    Adopt(state, selection);
}

void StorePortChoice(const Session &state, SettingsStore &settings) {
    if (state.ComPortIdentity.isEmpty())
        return;
    settings.Write(QLatin1String(kComPortValue), state.ComPortIdentity);
    settings.Write(QLatin1String(kComPortNumberValue), QString::number(state.ComPortNumber));
}

} // namespace velor
