#!/usr/bin/env bash
# The layers include only downwards:
# - the widget-free core stays widget-free: nothing under src/core/ includes a header of src/gui/ or a
#   Qt Widgets / GUI header (Qt 6 keeps the undo stack and actions in Qt GUI: the document of the core
#   records its steps, the GUI keeps them in its QUndoStack). The command-line tool links only the core,
#   so it must not either;
# - the shell (src/gui/shell) knows the windows only through its command table: it includes nothing from
#   the editors, the radio windows or the diagnostics (src/app registers their factories);
# - the shared widgets (src/gui/widgets) include nothing above them;
# - inside the core, the image model (src/core/codeplug) does not include the program's configuration,
#   and the radio link (src/core/radiolink) reads neither the settings nor the program state: its callers
#   pass the port, the retries and whatever else a transfer needs;
# - no image address is written as a number outside src/core/codeplug (see image_addresses below).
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

# The radio link takes what it needs from its callers.
check "src/core/radiolink includes the settings or the program state" \
    '#[[:space:]]*include[[:space:]]*[<"]core/config/(settings|program_state)\.h' "" src/core/radiolink

# Image addresses live in src/core/codeplug: each field has one named constant in the region type that
# owns it (and the radio's sizes are in radio_model.h), so no other code writes an address of the
# 4096-byte image as a number. Two forms are caught in the program's sources outside src/core/codeplug,
# comments left out (tests are not checked: their golden bytes are written by address on purpose):
# - an address written the way the radio's memory map names them: exactly four hexadecimal digits,
#   0x0000 to 0x0FFF ("0x0C40"). Serial command bytes and masks have two digits (0x52, 0x40, 0xFF),
#   colours six, code points are above 0x0FFF or not written with four digits. USB vendor ids also have
#   four: they are allowed in port_info.cpp's table of adapter chips, each beside its chip's name;
# - a number in any form given as the address to a call that takes one: image[...], .Slice(, .Span(,
#   .Write( of the image, and the field places Bits{, Word{, CodePlace{ and Byte(.
image_addresses() {
    local literal='(0[xX][0-9A-Fa-f]+|[0-9]+)\b'
    local memory_map='\b0[xX]0[0-9A-Fa-f]{3}\b'
    local address_taking="(\\b(image(\\(\\))?|staged|snapshot)[[:space:]]*\\[|\\.(Slice|Span|Write)\\(|\\b(Bits|Word|CodePlace)[[:space:]]*\\{|\\bByte\\()[[:space:]]*$literal"
    local usb_ids='^src/core/radiolink/port_info\.cpp:[0-9]+:.*\{0x[0-9A-Fa-f]{4}, "'
    local hits
    hits=$(grep -rn --include='*.cpp' --include='*.h' '' src |
        grep -v '^src/core/codeplug/' |
        sed -E 's#/\*([^*]|\*+[^*/])*\*+/##g; s#//.*$##' |
        grep -E "$memory_map|$address_taking" | grep -vE "$usb_ids" || true)
    if [[ -n $hits ]]; then
        echo "Layer check failed: image addresses written as numbers outside src/core/codeplug:" >&2
        echo "$hits" >&2
        failed=1
    fi
}
image_addresses

check "the shared widgets include layers above them" \
    '#[[:space:]]*include[[:space:]]*"(gui/(shell|editors|radio|diagnostics)|app)/' "" src/gui/widgets

[[ $failed == 0 ]] || exit 1
echo "Layer check passed: the core and the CLI include no GUI header; the image model includes nothing" \
    "of the configuration; the radio link reads no settings or program state; no image address is" \
    "written as a number outside the image model; the shell includes no window; the widgets include" \
    "nothing above them."
