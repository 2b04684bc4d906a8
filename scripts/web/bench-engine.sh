#!/usr/bin/env bash
# The WebAssembly engine's size and speed, against its goals (scripts/bench.sh
# runs this after the other benchmarks):
# - the page's module and its glue, zelmor-engine.wasm and zelmor-engine.mjs:
#   at most 400 kB together, 150 kB compressed with gzip -9;
# - a gesture and a full read of the sheet's state (bench/engine_bench.cpp
#   natively, bench/engine_bench.js the same workload through the calls a page
#   makes under Node): at most twice the native build's time. The two take
#   turns, so that a change in the machine's load falls on both alike.
# Usage: scripts/web/bench-engine.sh [repetitions, default 5]
set -euo pipefail
cd "$(dirname "$0")/../.."
repetitions=${1:-5}
rounds=20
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

native=() calls=() parsed=()
for _ in $(seq "$repetitions"); do
    native+=("$(build-bench/bench/engine_bench "$rounds" 3 | cut -d' ' -f1)")
    read -r c p _ < <(node bench/engine_bench.js "$wasm/zelmor-engine-node.js" "$rounds" 3)
    calls+=("$c") parsed+=("$p")
done
median() { printf '%s\n' "$@" | sort -n | sed -n "$((($# + 1) / 2))p"; }
n=$(median "${native[@]}") c=$(median "${calls[@]}") p=$(median "${parsed[@]}")
echo
echo "A gesture (a click on an arrow, a typed name, undo, redo) and a full read of the state,"
echo "median of $repetitions runs of $rounds rounds of 191 gestures each:"
awk -v n="$n" -v c="$c" -v p="$p" 'BEGIN {
    printf "  %-44s %8.1f µs\n", "native (Release)", n / 1000
    printf "  %-44s %8.1f µs   %.2f x native (goal: at most 2: %s)\n", "WebAssembly under Node, the state as text",
        c / 1000, c / n, c <= 2 * n ? "met" : "MISSED"
    printf "  %-44s %8.1f µs   %.2f x native\n", "WebAssembly under Node, the state parsed", p / 1000, p / n
}'
