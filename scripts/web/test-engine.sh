#!/usr/bin/env bash
# The engine's WebAssembly build under Node (./test.sh runs this after the
# native tests, whose build folder it also uses):
# - the model's, the core's and the engine's GoogleTest programs, built for
#   WebAssembly from the same sources, each run under Node;
# - the engine as a page calls it (tests/engine/engine_node_test.js): every
#   call, bad bytes up to a 100 MB buffer refused with the desktop's texts;
# - the native engine and the WebAssembly engine answer a fixed script (every
#   fixture loaded, saved and reported) and a few hundred seeded random
#   gesture scripts alike, byte for byte: states, saved files, reports.
# BUILD_DIR: the native build folder (build); BUILD_WASM_DIR: the
# WebAssembly one (build-wasm).
set -euo pipefail
cd "$(dirname "$0")/../.."
native=${BUILD_DIR:-build}
wasm=${BUILD_WASM_DIR:-build-wasm}

command -v node >/dev/null || { echo "Node is missing: the tests of the WebAssembly build need it" >&2; exit 1; }
scripts/web/build.sh --tests

# Each program runs all its tests under Node at once; none is skipped.
for program in "$wasm"/tests/{model/model,core/core,engine/engine}_tests.js; do
    echo "== $program under Node"
    node "$program" --gtest_brief=1 | tee "$wasm/last-test.log"
    if grep -q '^\[  SKIPPED \]' "$wasm/last-test.log"; then
        echo "$program skipped tests" >&2
        exit 1
    fi
done
node tests/engine/engine_node_test.js "$wasm/zelmor-engine-node.js" tests/data

cmake --build "$native" --target engine_script
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$native/tests/engine/engine_script" --names >"$work/names"
python3 tests/engine/gesture_scripts.py "$work/names" tests/data 20261214 300 >"$work/scripts"
"$native/tests/engine/engine_script" "$work/scripts" >"$work/native.out"
node tests/engine/engine_script.js "$wasm/zelmor-engine-node.js" "$work/scripts" >"$work/wasm.out"
if ! cmp -s "$work/native.out" "$work/wasm.out"; then
    echo "The native and the WebAssembly engine answer differently; the first difference:" >&2
    diff "$work/native.out" "$work/wasm.out" | head -c 2000 >&2
    exit 1
fi
echo "The native and the WebAssembly engine answered $(wc -l <"$work/scripts") commands alike."
