#!/usr/bin/env bash
# The layers include only downwards:
# - the widget-free core stays widget-free: nothing under src/core/ includes a header of src/gui/ or a
#   Qt Widgets / GUI header (Qt 6 keeps the undo stack and actions in Qt GUI: the document of the core
#   records its steps, the GUI keeps them in its QUndoStack). The command-line tool links only the core,
#   so it must not either;
# - the shell (src/gui/shell) knows the windows only through its command table: it includes nothing from
#   the editors, the radio windows or the diagnostics (src/app registers their factories);
# - the shared widgets (src/gui/widgets) include nothing above them;
# - inside the core, the image model (src/core/codeplug) does not include the program's configuration.
set -euo pipefail
cd "$(dirname "$0")/.."

failed=0
# Prints the hits of `pattern` under the given folders, apart from those `allowed` (an extended regular
# expression over "file:line:text", empty for none); fails when any.
check() {
    local what=$1 pattern=$2 allowed=$3
    shift 3
    local hits
    hits=$(grep -rnE "$pattern" "$@" | { if [[ -n $allowed ]]; then grep -vE "$allowed"; else cat; fi; } || true)
    if [[ -n $hits ]]; then
        echo "Layer check failed: $what:" >&2
        echo "$hits" >&2
        failed=1
    fi
}

gui_headers='#[[:space:]]*include[[:space:]]*[<"](gui/|QtWidgets|QtGui|QtPrintSupport|QWidget|QDialog|QMainWindow|QApplication|QMessageBox|QLineEdit|QComboBox|QTableWidget|QTableView|QAbstractItemView|QLabel|QPushButton|QCheckBox|QFileDialog|QPrinter|QPainter|QPixmap|QIcon|QImage|QColor|QFont|QClipboard|QGuiApplication|QUndo|QAction)'
check "the core and the CLI include GUI headers" "$gui_headers" "" src/core src/cli

check "the shell includes windows it should reach through the command table" \
    '#[[:space:]]*include[[:space:]]*"gui/(editors|radio|diagnostics)/' "" src/gui/shell

# The image model stands below the program's configuration: it takes its texts from text ids.
check "src/core/codeplug includes src/core/config" '#[[:space:]]*include[[:space:]]*[<"]core/config/' "" src/core/codeplug

check "the shared widgets include layers above them" \
    '#[[:space:]]*include[[:space:]]*"(gui/(shell|editors|radio|diagnostics)|app)/' "" src/gui/widgets

[[ $failed == 0 ]] || exit 1
echo "Layer check passed: the core and the CLI include no GUI header; the image model includes nothing" \
    "of the configuration; the shell includes no window; the widgets include nothing above them."
