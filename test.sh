#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors and runs every test;
# then the engine's WebAssembly build and its tests under Node
# (scripts/web/test-engine.sh), and the web edition played in headless Chromium
# and read by Orca; then builds again with AddressSanitizer and UndefinedBehaviorSanitizer in
# build-asan and runs every test there, failing on any sanitizer report; then
# builds for Windows and proves the build under Wine (scripts/windows/test.sh)
# when the Qt for Windows is in its cache, and says that it skipped it when not.
set -euo pipefail
cd "$(dirname "$0")"

./scripts/install-deps.sh --tests
jobs=$(nproc)

cmake -S . -B build -DCMAKE_BUILD_TYPE=Debug -DZELMOR_WERROR=ON >/dev/null
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"
# The engine built as WebAssembly, its tests under Node, and the native and
# the WebAssembly engine compared.
scripts/web/test-engine.sh

# The web edition: the site around the engine, played in headless Chromium
# against the desktop program and the native engine just built, and read by
# Orca in Chromium.
scripts/web/build.sh
tests/web/run.sh build-web/site
tests/web/screen_reader.sh build-web/site

# Every report ends its process with an error: ASan and UBSan stop at the first
# one, LeakSanitizer fails the exit. The build runs the test binaries too (test
# discovery), so the options hold for it as well.
export ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp:print_suppressions=0
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DZELMOR_WERROR=ON -DZELMOR_SANITIZE=ON \
    -DZELMOR_BENCH=OFF >/dev/null
cmake --build build-asan -j"$jobs"
ctest --test-dir build-asan --output-on-failure -j"$jobs"

# Skipped (77) without the Qt for Windows, which scripts/windows/build-qt.sh
# builds in about an hour.
status=0
scripts/windows/test.sh || status=$?
[ "$status" -eq 0 ] || [ "$status" -eq 77 ] || exit "$status"
