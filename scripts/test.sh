#!/usr/bin/env bash
# Installs what is missing, builds everything with warnings as errors and runs every test; then builds
# everything again with AddressSanitizer + UndefinedBehaviorSanitizer and runs every test once more
# (window tests offscreen), stopping at the first fault, leaks included; then runs every libFuzzer
# target for 20 seconds.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh
scripts/check_layers.sh
scripts/check_translations.sh
jobs="$(nproc)"

cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DVELOR_WERROR=ON
cmake --build build -j"$jobs"
(cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$jobs")
scripts/check_install.sh build

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DVELOR_WERROR=ON -DVELOR_SANITIZE=ON -DVELOR_BENCH=OFF
cmake --build build-asan -j"$jobs"
# Leaks that are not ours are named, one by one, in the suppression file.
suppressions="$PWD/tests/sanitizer/lsan.supp"
(cd build-asan && ASAN_OPTIONS=detect_leaks=1:halt_on_error=1 \
    LSAN_OPTIONS="suppressions=$suppressions:print_suppressions=0" \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$jobs")
scripts/fuzz.sh 20

echo "All tests passed."
