#pragma once

// The main window's child editors as the windows they are (the shell knows them only as child editors).

#include "gui/editors/channels/channel_window.h"
#include "gui/editors/channels/vfo_window.h"
#include "gui/shell/main_window.h"

namespace velor::test {

inline frmChannel *ChannelWindow(const MDIForm1 &window) {
    return qobject_cast<frmChannel *>(window.ChannelEditor());
}

inline frmVFO *VfoWindow(const MDIForm1 &window) {
    return qobject_cast<frmVFO *>(window.VfoEditor());
}

} // namespace velor::test
