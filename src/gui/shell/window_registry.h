#pragma once

#include "core/config/program_state.h"

#include <QString>

#include <memory>

class QDialog;
class QWidget;

namespace velor {

// Creates the modal window of a command key ("miCommonSet", "miDTMF", "FrmAdvance", ...) from the command
// table; null for keys without a window.
std::unique_ptr<QDialog> CreateModalWindow(const QString &key, ProgramState &state, QWidget *parent);

} // namespace velor
