#include "core/codeplug/image_compare.h"
#include "core/i18n/tr.h"
#include "gui/shell/main_window.h"
#include "gui/shell/window_registry.h"
#include "gui/widgets/ui_services.h"

namespace velor {

// Verify Radio: reads back from the radio what a write sends (rows 0-251) and compares it with the open
// configuration as a write would send it. The radio's bytes go into an image of their own: a verify,
// whether it ends well, fails or is cancelled, changes nothing in the configuration.
void MDIForm1::VerifyCommand() {
    // What a write would send: the image with the open grids committed, as Write does it. The image
    // itself is left as it was; the grids keep their edits.
    const MemoryImage raw = state.image();
    SaveAll();
    const MemoryImage sent = state.image();
    state.image() = raw;
    MemoryImage radio = sent;
    // Quiet: the comparison is the result.
    if (!TransferWindow()(state, this, TransferPlan::VerifyRead(), &radio, true).readCommitted)
        return;
    const int lang = state.CurrentLanguage;
    const std::vector<ImageDifference> differences = CompareWritten(sent, radio);
    if (differences.empty()) {
        Ask(state, this, VerifySummary(differences, lang),
            Tr(lang, /*% "Verify Radio" */ QT_TRID_NOOP("verify-radio-radio-verify")), AskIcon::Information);
        return;
    }
    DifferencesWindow()(differences, lang, this);
}

} // namespace velor
