#pragma once

#include "core/codeplug/image_compare.h"
#include "core/radiolink/transfer_plan.h"
#include "gui/shell/command_table.h"
#include "gui/widgets/program_state.h"

#include <QString>

#include <memory>
#include <vector>

class QDialog;
class QWidget;

namespace velor {

// The shell opens windows it does not know: the program registers their factories at start, into the
// command table's slots and the two transfer slots below, before the main window is made.

// Fills the window slot of the modal or modeless window command `key`; false when the table has no such
// command.
bool RegisterWindow(const char *key, WindowFactory factory);
// Fills the child-editor slot of the command `key` ("miChannel", "miVFO"); false when there is none.
bool RegisterEditor(const char *key, EditorFactory factory);

// How a transfer in the clone window ended.
struct TransferOutcome {
    bool readCommitted = false; // a read brought every block and its target now holds them
    bool complete = false;      // the transfer ran to its end
    bool blocksSent = false;    // it got past the handshake: a write was overwriting the radio's memory
};
// Runs `plan` in the clone window, modally; a read lands in `target` when one is given, otherwise in
// the program's image. `quiet` leaves out the completion message: the starter shows its own result.
using TransferWindowRunner = TransferOutcome (*)(ProgramState &state, QWidget *starter,
                                                 const TransferPlan &plan, MemoryImage *target, bool quiet);
// Shows the differences Verify Radio found, modally.
using DifferencesViewer = void (*)(const std::vector<ImageDifference> &differences, int language,
                                   QWidget *parent);
void RegisterTransferWindow(TransferWindowRunner runner);
void RegisterDifferencesWindow(DifferencesViewer viewer);
// The registered ones; null before the registration.
TransferWindowRunner TransferWindow();
DifferencesViewer DifferencesWindow();

// Creates the modal window of a command key ("miCommonSet", "miDTMF", "FrmAdvance", ...) from the command
// table; null for keys without a window.
std::unique_ptr<QDialog> CreateModalWindow(const QString &key, ProgramState &state, QWidget *parent);

} // namespace velor
