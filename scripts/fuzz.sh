#!/usr/bin/env bash
# Builds the libFuzzer targets (tests/fuzz/fuzz_*.cpp) with clang in build-fuzz and runs each for SECONDS
# (default 60) on a temporary copy of its seed corpus tests/fuzz/corpus/NAME/, so the committed corpus
# never grows, with the dictionary tests/fuzz/NAME.dict where there is one. Prints the runs and executions per second of every target; a crash, a hang (an input
# running longer than 10 s) or a leak fails the script and leaves the input in build-fuzz/artifacts/.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-60}"
if ! [[ "$seconds" =~ ^[0-9]+$ ]] || ((seconds < 1)); then
    echo "usage: scripts/fuzz.sh [SECONDS]" >&2
    exit 2
fi

launcher=()
if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELOR_FUZZ=ON \
    -DVELOR_CORE_ONLY=ON -DVELOR_BENCH=OFF "${launcher[@]}" >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target velor_fuzz

artifacts="$PWD/build-fuzz/artifacts"
mkdir -p "$artifacts"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

summary=()
failed=0
for source in tests/fuzz/fuzz_*.cpp; do
    target="$(basename "$source" .cpp)"
    corpus="$work/${target#fuzz_}"
    mkdir -p "$corpus"
    if [[ -d "tests/fuzz/corpus/${target#fuzz_}" ]]; then
        cp -r "tests/fuzz/corpus/${target#fuzz_}/." "$corpus/"
    fi
    dict=()
    if [[ -f "tests/fuzz/${target#fuzz_}.dict" ]]; then dict=(-dict="tests/fuzz/${target#fuzz_}.dict"); fi
    log="$work/$target.log"
    echo "== $target for ${seconds}s"
    status=0
    ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
        "build-fuzz/bin/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$artifacts/$target-" "${dict[@]}" "$corpus" >"$log" 2>&1 ||
        status=$?
    runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)"
    rate="$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)"
    if ((status != 0)); then
        failed=1
        tail -n 60 "$log"
        summary+=("$target: FAILED (exit $status), see $artifacts")
    else
        summary+=("$target: ${runs:-?} runs, ${rate:-?} exec/s, corpus $(find "$corpus" -type f | wc -l) inputs")
    fi
done

printf '%s\n' "${summary[@]}"
exit "$failed"
