#pragma once

#include "core/config/program_state.h"

#include <QString>

#include <memory>

class QDialog;
class QWidget;

namespace velor {

// Creates the modal window a command or tree key opens ("miCommonSet", "miDTMF", "FrmAdvance", ...);
// null for keys without a window.
std::unique_ptr<QDialog> CreateModalWindow(const QString &key, ProgramState &state, QWidget *parent);

} // namespace velor
