#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it. Extra arguments go to velor-t3.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build -j"$(nproc)"

if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
    echo "No display found: starting under a virtual X server (xvfb-run)."
    exec xvfb-run -a build/bin/velor-t3 "$@"
fi
exec build/bin/velor-t3 "$@"
