#include "gui/shell/document_history.h"

#include "core/codeplug/image_compare.h"

#include <QUndoCommand>

namespace velor {

// One step of the document: the configuration before and after one user action.
class ConfigurationCommand : public QUndoCommand {
public:
    ConfigurationCommand(DocumentHistory &owner, const ConfigurationChange &step)
        : history(owner), change(step) {
        Word(history.state.CurrentLanguage);
    }

    void undo() override { history.Apply(change.before); }
    void redo() override {
        if (pending) { // pushed after the change was made: nothing to do the first time
            pending = false;
            return;
        }
        history.Apply(change.after);
    }
    // "Channel 12 (REPEAT1): RX Freq" in `language`.
    void Word(int language) { setText(ChangeSummary(change.before.image, change.after.image, language)); }

private:
    DocumentHistory &history;
    ConfigurationChange change;
    bool pending = true;
};

DocumentHistory::DocumentHistory(ProgramState &programState, QObject *parent)
    : QObject(parent), state(programState) {
    stack.setUndoLimit(kUndoSteps);
    Document &document = state.document;
    connect(&document, &Document::stepRecorded, this, &DocumentHistory::Push);
    connect(&document, &Document::historyReset, this, [this] {
        // Emptying the stack marks it clean on its way; whether it is, the document says afterwards.
        clearing = true;
        stack.clear();
        clearing = false;
        FollowDocument();
    });
    connect(&document, &Document::stateChanged, this, &DocumentHistory::FollowDocument);
    // After an undo or redo the stack's index is its new one only once the command has run.
    connect(&stack, &QUndoStack::indexChanged, this, &DocumentHistory::FollowDocument);
    FollowDocument();
}

void DocumentHistory::Push(const ConfigurationChange &change) {
    stack.push(new ConfigurationCommand(*this, change));
}

void DocumentHistory::Apply(const Configuration &configuration) {
    applying = true;
    state.document.Restore(configuration);
    applying = false;
    emit restored();
}

void DocumentHistory::FollowDocument() {
    if (applying || clearing)
        return;
    if (!state.document.Modified())
        stack.setClean();
    else if (stack.isClean())
        stack.resetClean();
}

void DocumentHistory::Reword() {
    // The commands are the stack's, handed out read-only; they are ours to word.
    for (int i = 0; i < stack.count(); ++i)
        const_cast<ConfigurationCommand *>(static_cast<const ConfigurationCommand *>(stack.command(i)))
            ->Word(state.CurrentLanguage);
}

} // namespace velor
