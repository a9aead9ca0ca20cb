#!/usr/bin/env bash
# The text catalogues match the sources and Chinese is complete: lupdate over the sources changes
# nothing in i18n/*.ts (no new, changed or vanished text left out of the catalogues), lrelease finds no
# unfinished Chinese entry, and no C++ source holds Chinese text (every text lives in the catalogues).
set -euo pipefail
cd "$(dirname "$0")/.."
bin=/usr/lib/qt6/bin
lupdate="$(command -v lupdate || echo $bin/lupdate)"
lrelease="$(command -v lrelease || echo $bin/lrelease)"

tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
cp i18n/*.ts "$tmp/"
"$lupdate" -silent -locations none -no-obsolete -disable-heuristic sametext -disable-heuristic similartext -disable-heuristic number -source-language en src -ts "$tmp/velor_en.ts"
"$lupdate" -silent -locations none -no-obsolete -disable-heuristic sametext -disable-heuristic similartext -disable-heuristic number -source-language en -target-language zh_CN src \
    -ts "$tmp/velor_zh_CN.ts"
for ts in velor_en.ts velor_zh_CN.ts; do
    if ! diff -u "i18n/$ts" "$tmp/$ts" >"$tmp/diff"; then
        echo "Translation check failed: i18n/$ts does not match the sources; run scripts/update_translations.sh" >&2
        head -40 "$tmp/diff" >&2
        exit 1
    fi
done
summary="$("$lrelease" -idbased i18n/velor_zh_CN.ts -qm "$tmp/zh.qm")"
if ! grep -q "finished and 0 unfinished" <<<"$summary" || grep -q 'type="obsolete"\|type="vanished"' i18n/velor_zh_CN.ts; then
    echo "Translation check failed: unfinished or obsolete Chinese entries:" >&2
    echo "$summary" >&2
    grep -n -B3 'type="unfinished"\|type="obsolete"\|type="vanished"' i18n/velor_zh_CN.ts | head -40 >&2
    exit 1
fi
if hits=$(grep -rnP '[\x{3000}-\x{303F}\x{3400}-\x{9FFF}\x{FF00}-\x{FFEF}]' src --include='*.cpp' --include='*.h'); then
    echo "Translation check failed: Chinese text in C++ sources (it belongs in i18n/velor_zh_CN.ts):" >&2
    echo "$hits" | head -20 >&2
    exit 1
fi
echo "Translation check passed: $(grep -c '<message' i18n/velor_zh_CN.ts) texts, Chinese complete."
