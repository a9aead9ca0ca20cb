#include "app/windows.h"

#include "core/radiolink/clone_transfer.h"
#include "gui/diagnostics/memory_map_window.h"
#include "gui/editors/channels/channel_window.h"
#include "gui/editors/channels/repeater_import_window.h"
#include "gui/editors/channels/vfo_window.h"
#include "gui/editors/settings/dtmf_window.h"
#include "gui/editors/settings/five_tone_window.h"
#include "gui/editors/settings/fm_radio_window.h"
#include "gui/editors/settings/msk_window.h"
#include "gui/editors/settings/options_window.h"
#include "gui/editors/settings/small_dialogs.h"
#include "gui/radio/clone_window.h"
#include "gui/radio/fleet_window.h"
#include "gui/radio/connect_guide_window.h"
#include "gui/radio/doctor_window.h"
#include "gui/radio/compare_window.h"
#include "gui/radio/history_window.h"
#include "gui/radio/port_window.h"
#include "gui/radio/tuning_window.h"
#include "gui/radio/verify_window.h"
#include "gui/shell/about_window.h"
#include "gui/shell/manual_window.h"
#include "gui/shell/window_registry.h"

#include <QDialog>

namespace velor {

namespace {

template <class Window> std::unique_ptr<QDialog> Make(ProgramState &state, QWidget *parent) {
    return std::make_unique<Window>(state, parent);
}

template <class Editor> ChildEditor *MakeEditor(ProgramState &state) {
    return new Editor(state);
}

TransferOutcome RunClone(ProgramState &state, QWidget *starter, const TransferPlan &plan, MemoryImage *target,
                         bool quiet) {
    frmClone clone(state, starter, plan, target);
    clone.SetQuietCompletion(quiet);
    TransferOutcome outcome;
    QObject::connect(&clone.Engine(), &CloneTransfer::statusChanged, &clone, [&] {
        outcome.blocksSent = outcome.blocksSent || clone.Engine().CurrentStep() != kHandshakeStep;
    });
    clone.Run();
    outcome.readCommitted = clone.ReadCommitted();
    outcome.complete = clone.TransferComplete();
    return outcome;
}

void ShowDifferences(const std::vector<ImageDifference> &differences, int language, QWidget *parent) {
    frmVerify result(differences, language, parent);
    result.exec();
}

struct WindowEntry {
    const char *key;
    WindowFactory factory;
};

} // namespace

void RegisterWindows() {
    static const WindowEntry windows[] = {
        {"miCommonSet", Make<frmOptFeatures>},
        {"miKeySet", Make<frmKeyAssign>},
        {"miDTMF", Make<FrmDTMF>},
        {"miMSK", Make<frmMSK>},
        {"mi5Tone", Make<frm5Tone>},
        {"miRadio", Make<frmRadio>},
        {"miMessage", Make<frmEmbMsg>},
        {"miStun", Make<frmStun>},
        {"miComPort", Make<frmComPort>},
        {"miImportRepeaters", Make<RepeaterImportWindow>},
        {"miFleet", Make<FleetWindow>},
        {"miDoctor", Make<CableDoctorWindow>},
        {"miConnecting", Make<ConnectingGuideWindow>},
        {"miManual", Make<ManualWindow>},
        {"miAbout", Make<frmAbout>},
        {"FrmAdvance", Make<FrmAdvance>},
        {"frmMemoryMap", Make<frmMemoryMap>},
        {"miHistory", Make<frmHistory>},
        {"miCompareFile", CompareWithFile},
        {"miCompareBackup", CompareWithBackup},
    };
    for (const WindowEntry &entry : windows) {
        [[maybe_unused]] const bool known = RegisterWindow(entry.key, entry.factory);
        Q_ASSERT_X(known, "RegisterWindows", entry.key);
    }
    [[maybe_unused]] const bool channel = RegisterEditor("miChannel", MakeEditor<frmChannel>);
    [[maybe_unused]] const bool vfo = RegisterEditor("miVFO", MakeEditor<frmVFO>);
    Q_ASSERT(channel && vfo);
    RegisterTransferWindow(RunClone);
    RegisterDifferencesWindow(ShowDifferences);
}

} // namespace velor
