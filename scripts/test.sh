#!/usr/bin/env bash
# Installs what is missing, builds everything with warnings as errors and runs every test; then builds
# the widget-free core and the command-line tool with AddressSanitizer + UndefinedBehaviorSanitizer and
# runs their tests again, and runs every libFuzzer target for 20 seconds.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh
scripts/check_layers.sh
jobs="$(nproc)"

cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DVELOR_WERROR=ON
cmake --build build -j"$jobs"
(cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$jobs")
scripts/check_install.sh build

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DVELOR_WERROR=ON -DVELOR_SANITIZE=ON \
      -DVELOR_CORE_ONLY=ON -DVELOR_BENCH=OFF
cmake --build build-asan -j"$jobs"
(cd build-asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$jobs")
scripts/fuzz.sh 20

echo "All tests passed."
