#!/usr/bin/env bash
# The WebAssembly engine's size and speed, against its goals (scripts/bench.sh
# runs this after the other benchmarks):
# - the page's module and its glue, zelmor-engine.wasm and zelmor-engine.mjs:
#   at most 400 kB together, 150 kB compressed with gzip -9;
# - a gesture and a full read of the sheet's state (bench/engine_bench.cpp
#   natively, bench/engine_bench.js the same workload through the calls a page
#   makes under Node): at most twice the native build's time.
# Each program times many short batches; the two take turns, so that a change
# in the machine's load falls on both alike. The goal is judged on the fastest
# batch of each, the time the code itself takes: a batch that another process
# interrupted only comes out slower. The medians show how much the load moved.
# Usage: scripts/web/bench-engine.sh [repetitions, default 5]
set -euo pipefail
cd "$(dirname "$0")/../.."
repetitions=${1:-5}
rounds=2 batches=40
wasm=${BUILD_WASM_DIR:-build-wasm}

scripts/web/build.sh
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DZELMOR_WERROR=ON -DZELMOR_BENCH=ON >/dev/null
cmake --build build-bench -j"$(nproc)" --target engine_bench >/dev/null

echo
echo "The engine as WebAssembly ($wasm, emscripten $(cat /usr/share/emscripten/emscripten-version.txt), Node $(node --version))"
size() { stat -c %s "$1"; }
gzipped() { gzip -9c "$1" | wc -c; }
module=$wasm/zelmor-engine.wasm glue=$wasm/zelmor-engine.mjs
printf '  %-22s %8d bytes  %8d gzipped\n' zelmor-engine.wasm "$(size "$module")" "$(gzipped "$module")"
printf '  %-22s %8d bytes  %8d gzipped\n' zelmor-engine.mjs "$(size "$glue")" "$(gzipped "$glue")"
total=$(($(size "$module") + $(size "$glue")))
total_gz=$(($(gzipped "$module") + $(gzipped "$glue")))
printf '  %-22s %8d bytes  %8d gzipped   (goals: 400000 and 150000: %s)\n' together "$total" "$total_gz" \
    "$([ "$total" -le 400000 ] && [ "$total_gz" -le 150000 ] && echo met || echo MISSED)"

native=() native_median=() calls=() calls_median=() parsed=() parsed_median=()
for _ in $(seq "$repetitions"); do
    read -r n nm _ < <(build-bench/bench/engine_bench "$rounds" "$batches")
    read -r c cm p pm _ < <(node bench/engine_bench.js "$wasm/zelmor-engine-node.js" "$rounds" "$batches")
    native+=("$n") native_median+=("$nm") calls+=("$c") calls_median+=("$cm") parsed+=("$p") parsed_median+=("$pm")
done
fastest() { printf '%s\n' "$@" | sort -n | head -1; }
median() { printf '%s\n' "$@" | sort -n | sed -n "$((($# + 1) / 2))p"; }
echo
echo "A gesture (a click on an arrow, a typed name, undo, redo) and a full read of the state,"
echo "in $repetitions turns of $batches batches of $rounds rounds of 191 gestures each:"
awk -v n="$(fastest "${native[@]}")" -v c="$(fastest "${calls[@]}")" -v p="$(fastest "${parsed[@]}")" \
    -v nm="$(median "${native_median[@]}")" -v cm="$(median "${calls_median[@]}")" \
    -v pm="$(median "${parsed_median[@]}")" 'BEGIN {
    printf "  %-44s %9s %9s\n", "", "fastest", "median"
    printf "  %-44s %7.1f µs %7.1f µs\n", "native (Release)", n / 1000, nm / 1000
    printf "  %-44s %7.1f µs %7.1f µs   %.2f x native, %.2f x at the median (goal: at most 2: %s)\n",
        "WebAssembly under Node, the state as text", c / 1000, cm / 1000, c / n, cm / nm, c <= 2 * n ? "met" : "MISSED"
    printf "  %-44s %7.1f µs %7.1f µs   %.2f x native, %.2f x at the median\n",
        "WebAssembly under Node, the state parsed", p / 1000, pm / 1000, p / n, pm / nm
}'
