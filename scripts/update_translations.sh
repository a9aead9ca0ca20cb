#!/usr/bin/env bash
# Refreshes the text catalogues i18n/*.ts from the sources (lupdate): new texts appear in every
# catalogue (unfinished in the Chinese one until translated), texts gone from the code are removed.
# Translate the unfinished entries with Qt Linguist (linguist i18n/velor_zh_CN.ts) or any editor.
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate="$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)"
"$lupdate" -silent -locations none -no-obsolete -disable-heuristic sametext -disable-heuristic similartext -disable-heuristic number -source-language en src -ts i18n/velor_en.ts
"$lupdate" -silent -locations none -no-obsolete -disable-heuristic sametext -disable-heuristic similartext -disable-heuristic number -source-language en -target-language zh_CN src \
    -ts i18n/velor_zh_CN.ts
