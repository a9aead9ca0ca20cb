#pragma once

#include "core/document/document.h"
#include "gui/widgets/program_state.h"

#include <QObject>
#include <QUndoStack>

namespace velor {

// How many changes Undo can take back; older ones are forgotten first.
constexpr int kUndoSteps = 200;

// Edit > Undo and Redo over the document: a QUndoStack whose commands are the document's steps. The core
// document records each change as one step (it knows nothing of Qt's GUI module); here every step
// becomes a command, pushed once the change is already made, and undoing or redoing a command hands its
// configuration back to the document. A command's text names what the step changed, in the window's
// language.
//
// The stack's clean state is the document's unmodified state: the stack is marked clean whenever the
// configuration equals its save point as the editors write it back, so cleanChanged is what the title's
// unsaved mark follows. Undoing back to the last save, or typing a channel and deleting it again, both
// come back to clean; a read whose band limits had to be reset is modified although nothing is left to
// undo.
class DocumentHistory : public QObject {
    Q_OBJECT
public:
    explicit DocumentHistory(ProgramState &state, QObject *parent = nullptr);

    QUndoStack &Stack() { return stack; }
    const QUndoStack &Stack() const { return stack; }
    // Words every step again in the current language (after a language switch).
    void Reword();

signals:
    // Undo or Redo handed a configuration back: every window that shows the image reloads it.
    void restored();

private:
    friend class ConfigurationCommand;
    void Push(const ConfigurationChange &change);
    void Apply(const Configuration &configuration);
    // Marks the stack clean exactly when the document is unmodified.
    void FollowDocument();

    ProgramState &state;
    QUndoStack stack;
    bool applying = false; // a command is handing its configuration back; the stack's index follows
    bool clearing = false; // the history starts anew
};

} // namespace velor
