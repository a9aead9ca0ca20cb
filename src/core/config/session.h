#pragma once

#include "core/codeplug/band_plan.h"
#include "core/document/document.h"

#include <QString>

#include <memory>

namespace velor {

class PortInfoSource;

// What the whole program shares that is no part of a window: the document being edited and the choices
// of this run. The windows' own program-wide state (view flags, tone lists, message and dialog hooks)
// is added by the GUI's ProgramState (gui/widgets/program_state.h).
struct Session {
    // The configuration being edited: image, bands, save point, file name, modified state.
    Document document;
    int CurrentLanguage = 0;
    // The band plan the channel grid follows for repeater offsets (a preference of the program).
    BandPlan bandPlan = BandPlan::None;
    int ComPortNumber = 1;
    // The chosen port's device identity (core/radiolink/port_info.h); empty while none was chosen.
    QString ComPortIdentity;
    int TransferDirection = 0;
    // A serial device given with --port: used instead of the COM-number mapping.
    QString PortOverride;
    // The machine's serial devices (core/radiolink/port_info.h), scanned once and kept; made on first
    // use (SerialPorts), or set by a test to a list of its own.
    std::shared_ptr<PortInfoSource> portList;
    // The program was told to end (a termination signal): a running transfer is being cancelled, and
    // messages go to the log instead of waiting for a person.
    bool endRequested = false;

    MemoryImage &image() { return document.Image(); }
    const MemoryImage &image() const { return document.Image(); }
    const BandLimits &bands() const { return document.Bands(); }
};

} // namespace velor
