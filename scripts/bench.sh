#!/usr/bin/env bash
# Builds the benchmarks in Release in build-bench and runs them all. Each
# program prints its table, then every operation against its floor measured
# in the same run, with the goal where there is one. The start-up benchmark
# gets an X display of its own: Xvfb with the openbox window manager.
# Usage: scripts/bench.sh [repetitions, default 5]
set -euo pipefail
cd "$(dirname "$0")/.."
repetitions=${1:-5}

./scripts/install-deps.sh
# Warnings as errors are test.sh's gate (Debug); the optimiser of a Release
# build may warn where a Debug build does not, and the figures are wanted all
# the same.
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DZELMOR_WERROR=OFF -DZELMOR_BENCH=ON >/dev/null
cmake --build build-bench -j2 --target model_bench report_bench file_bench startup_bench

echo "Machine: $(nproc) cores,$(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2)"
flags=(--benchmark_repetitions="$repetitions" --benchmark_report_aggregates_only=true)
cd build-bench
for program in model_bench report_bench file_bench; do
    echo
    "./bench/$program" "${flags[@]}"
done

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
ready() {
    for _ in $(seq 100); do
        if "$@" >/dev/null 2>&1; then return 0; fi
        sleep 0.1
    done
    echo "bench.sh: $1 did not come up" >&2
    return 1
}

n=90
while [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; do n=$((n + 1)); done
export DISPLAY=":$n" XDG_RUNTIME_DIR="$work" QT_QPA_PLATFORM=xcb
Xvfb "$DISPLAY" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
ready xdpyinfo
openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
ready xprop -root _NET_SUPPORTING_WM_CHECK
echo
./bench/startup_bench "${flags[@]}"
