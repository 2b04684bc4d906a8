#!/usr/bin/env bash
# Builds the engine as WebAssembly with Debian's emscripten into build-wasm/:
#   zelmor-engine.mjs + zelmor-engine.wasm            the ES module a page imports
#   zelmor-engine-node.js + zelmor-engine-node.wasm   the same engine as CommonJS for Node
# and, with --tests, the model's, the core's and the engine's GoogleTest
# programs, which ctest runs under Node (scripts/web/test-engine.sh).
# BUILD_WASM_DIR names another build folder.
set -euo pipefail
cd "$(dirname "$0")/../.."

build=${BUILD_WASM_DIR:-build-wasm}
# Without --tests only the two modules are built, and a folder that holds the
# test programs keeps them.
options=() targets=(--target zelmor_engine_web zelmor_engine_node)
if [ "${1:-}" = --tests ]; then
    options=(-DZELMOR_TESTS=ON) targets=()
elif [ ! -f "$build/CMakeCache.txt" ]; then
    options=(-DZELMOR_TESTS=OFF)
fi

# Emscripten's optimizer needs Debian's acorn, which Node finds only here.
export NODE_PATH=/usr/share/nodejs
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
# ctest runs the test programs under this machine's Node, which takes none of
# the options emcmake would add for older ones.
emcmake cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DZELMOR_WERROR=ON "${options[@]}" \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$(command -v node)" "${launcher[@]}" >/dev/null
cmake --build "$build" -j"$(nproc)" "${targets[@]}"

# --- the site: the page's own files beside the module (web/) go below ---
scripts/web/assemble-site.sh "$build" build-web/site >/dev/null
