#include "gui/shell/window_registry.h"

#include "gui/diagnostics/memory_map_window.h"
#include "gui/editors/settings/dtmf_window.h"
#include "gui/editors/settings/five_tone_window.h"
#include "gui/editors/settings/fm_radio_window.h"
#include "gui/editors/settings/msk_window.h"
#include "gui/editors/settings/options_window.h"
#include "gui/editors/settings/small_dialogs.h"
#include "gui/radio/port_window.h"
#include "gui/radio/tuning_window.h"
#include "gui/shell/about_window.h"
#include "gui/shell/model_info_window.h"

#include <QDialog>

namespace velor {

std::unique_ptr<QDialog> CreateModalWindow(const QString &key, ProgramState &state, QWidget *parent) {
    if (key == QLatin1String("miAbout"))
        return std::make_unique<frmAbout>(state, parent);
    if (key == QLatin1String("miComPort"))
        return std::make_unique<frmComPort>(state, parent);
    if (key == QLatin1String("miCommonSet"))
        return std::make_unique<frmOptFeatures>(state, parent);
    if (key == QLatin1String("miKeySet"))
        return std::make_unique<frmKeyAssign>(state, parent);
    if (key == QLatin1String("miMessage"))
        return std::make_unique<frmEmbMsg>(state, parent);
    if (key == QLatin1String("miStun"))
        return std::make_unique<frmStun>(state, parent);
    if (key == QLatin1String("miDTMF"))
        return std::make_unique<FrmDTMF>(state, parent);
    if (key == QLatin1String("mi5Tone"))
        return std::make_unique<frm5Tone>(state, parent);
    if (key == QLatin1String("miMSK"))
        return std::make_unique<frmMSK>(state, parent);
    if (key == QLatin1String("FrmAdvance"))
        return std::make_unique<FrmAdvance>(state, parent);
    if (key == QLatin1String("frmMemoryMap"))
        return std::make_unique<frmMemoryMap>(state, parent);
    if (key == QLatin1String("miRadio"))
        return std::make_unique<frmRadio>(state, parent);
    return nullptr;
}

} // namespace velor
