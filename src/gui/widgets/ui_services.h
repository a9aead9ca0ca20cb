#pragma once

#include "gui/widgets/program_state.h"

#include <array>
#include <functional>

class QDialog;
class QHBoxLayout;
class QPrinter;
class QPushButton;
class QWidget;

namespace velor {

// Shows a message box (or asks the test hook) and returns the button pressed (button::...). While the
// program ends on a signal it writes the text to the log instead and returns what Escape would.
int Ask(ProgramState &state, QWidget *parent, const QString &text, const QString &title, AskIcon icon,
        int buttons = button::Ok, int defaultButton = 0);
// The same with everything a message box can carry: a details area, buttons with captions of their own.
int Ask(ProgramState &state, QWidget *parent, const MessageRequest &request);
// A file dialog with one file type (`filter`, "Name (*.ext)") and the extension `suffix` given to a name
// typed without one; empty when cancelled. The test hook answers instead when set.
QString AskFile(ProgramState &state, QWidget *parent, bool save, const QString &proposed,
                const QString &filter, const QString &suffix);
// A file dialog for data files ("FPU Data Files (*.dat)"); empty when cancelled.
QString AskDataFile(ProgramState &state, QWidget *parent, bool save, const QString &proposed);
// The system print dialog on `printer` with page range (1 to `pageCount`) and collate options; true when
// accepted.
bool AskPrint(ProgramState &state, QWidget *parent, QPrinter &printer, int pageCount);
// What Esc does in a dialog: nothing, or press its Cancel (only where the window makes Esc its Cancel).
enum class EscKey { KeepsOpen, Cancels };
// The OK and Cancel buttons of a settings dialog (texts 1102 and 1103), named as the window names them,
// right-aligned in a row. OK first applies every box's entry rule (ApplyEntries; a refusal stops it),
// then runs `confirm` and closes the dialog when it returns true; Cancel closes it. Enter on either
// focused button presses it; Esc does what `esc` says (DialogButtonKeys).
QHBoxLayout *OkCancelRow(QDialog *dialog, int language, std::array<QPushButton *, 2> &buttons,
                         const QString &okName, const QString &cancelName, std::function<bool()> confirm,
                         EscKey esc = EscKey::KeepsOpen);
// A fixed dialog: a title and a close button, no minimise or maximise buttons.
void SetFixedDialogFlags(QWidget *dialog);
// Centres a window over another (or on the screen when `over` is null).
void CentreOver(QWidget *window, QWidget *over);

} // namespace velor
