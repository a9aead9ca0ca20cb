#include "gui/shell/main_window.h"

#include "core/config/texts.h"
#include "core/datafile/data_file.h"
#include "gui/widgets/ui_services.h"

namespace velor {

// The file commands of the main window: New, Open, Save and the question about unsaved edits.

void MDIForm1::NewCommand() {
    const int answer =
        Ask(state, this, Tr(state.CurrentLanguage, "Clear All Data!", "清空所有数据!"),
            QStringLiteral("VELOR-T3"), AskIcon::Warning, button::Ok | button::Cancel, button::Cancel);
    if (answer == button::Cancel)
        return;
    NewImage(state.plug);
    RefreshAll();
    MarkSaved();
}

bool MDIForm1::SaveAs() {
    SaveAll();
    const QString path = AskDataFile(state, this, true, state.CurrentFileName);
    if (path.isEmpty())
        return false;
    state.CurrentFileName = path;
    const SaveResult result = SaveDataFile(path, state.image());
    if (!result.ok) {
        Ask(state, this, result.systemError, QStringLiteral("VELOR-T3"), AskIcon::Warning);
        return false;
    }
    MarkSaved();
    return true;
}

bool MDIForm1::ConfirmDiscard() {
    if (!Modified())
        return true;
    const int answer = Ask(state, this, GetText(state.CurrentLanguage, 1110), QStringLiteral("VELOR-T3"),
                           AskIcon::Warning, button::Yes | button::No | button::Cancel);
    if (answer == button::Yes)
        return SaveAs();
    return answer == button::No;
}

bool MDIForm1::Open() {
    if (!ConfirmDiscard())
        return false;
    const QString path = AskDataFile(state, this, false, QString());
    if (path.isEmpty())
        return false;
    const LoadResult result = LoadDataFile(path);
    if (result.outcome != LoadOutcome::Ok) {
        const QString text = LoadMessage(result.outcome, state.CurrentLanguage);
        if (!text.isEmpty())
            Ask(state, this, text, LoadMessageTitle(result.outcome), AskIcon::Error);
        return false;
    }
    AdoptImage(result.image);
    return true;
}

void MDIForm1::AdoptImage(const MemoryImage &loaded) {
    // The file's model row decides the bands, exactly as after a read: the channels decode against the
    // bands they were stored for, and invalid limits fall back to 144-146 MHz.
    state.image() = loaded;
    LoadBandLimits(state.plug);
    const bool limitsReset = state.image().Slice(kBandLimits, 8) != loaded.Slice(kBandLimits, 8);
    RefreshAll();
    MarkSaved();
    if (limitsReset) { // the rewritten model row is a change the user has not saved
        state.plug.snapshot.Write(kBandLimits, loaded.data() + kBandLimits, 8);
        baseline.Write(kBandLimits, loaded.data() + kBandLimits, 8);
    }
}

} // namespace velor
