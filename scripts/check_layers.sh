#!/usr/bin/env bash
# The widget-free core stays widget-free: nothing under src/core/ includes a header of src/gui/ or a Qt
# Widgets / GUI header. The command-line tool links only the core, so it must not either. Inside the core,
# the image model (src/core/codeplug) stands below the program's configuration: it takes its texts from
# text ids, never from src/core/config.
set -euo pipefail
cd "$(dirname "$0")/.."

pattern='#[[:space:]]*include[[:space:]]*[<"](gui/|QtWidgets|QtGui|QtPrintSupport|QWidget|QDialog|QMainWindow|QApplication|QMessageBox|QLineEdit|QComboBox|QTableWidget|QTableView|QAbstractItemView|QLabel|QPushButton|QCheckBox|QFileDialog|QPrinter|QPainter|QPixmap|QIcon|QImage|QColor|QFont|QClipboard|QGuiApplication)'
if hits=$(grep -rnE "$pattern" src/core src/cli); then
    echo "Layer check failed: the core and the CLI include GUI headers:" >&2
    echo "$hits" >&2
    exit 1
fi
if hits=$(grep -rnE '#[[:space:]]*include[[:space:]]*[<"]core/config/' src/core/codeplug); then
    echo "Layer check failed: src/core/codeplug includes src/core/config:" >&2
    echo "$hits" >&2
    exit 1
fi
echo "Layer check passed: src/core and src/cli include no GUI header; src/core/codeplug includes nothing of src/core/config."
