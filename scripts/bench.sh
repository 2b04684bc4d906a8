#!/usr/bin/env bash
# Builds the benchmarks in Release in build-bench and runs them all. Each
# program prints its table, then every operation against its floor measured
# in the same run, with the goal where there is one. The start-up benchmark
# gets an X display of its own: Xvfb with the openbox window manager.
# Usage: scripts/bench.sh [repetitions, default 5]
set -euo pipefail
cd "$(dirname "$0")/.."
repetitions=${1:-5}

./scripts/install-deps.sh --tests
programs=(model_bench report_bench file_bench batch_bench pdf_bench worst_pdf_bench notes_dialog_bench)
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DZELMOR_WERROR=ON -DZELMOR_BENCH=ON >/dev/null
cmake --build build-bench -j"$(nproc)" --target "${programs[@]}" startup_bench

echo "Machine: $(nproc) cores,$(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2)"
flags=(--benchmark_repetitions="$repetitions" --benchmark_report_aggregates_only=true)
cd build-bench
for program in "${programs[@]}"; do
    echo
    "./bench/$program" "${flags[@]}"
done

export QT_QPA_PLATFORM=xcb
. ../scripts/virtual-display.sh 1280x1024
echo
# The two programs' repetitions take turns in a random order, so that a change
# in the machine's load from other work falls on both alike.
./bench/startup_bench "${flags[@]}" --benchmark_enable_random_interleaving=true

# The engine as WebAssembly: its size, and its speed under Node against the
# native build's.
cd ..
scripts/web/bench-engine.sh "$repetitions"
