#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build-fuzz and runs each for a
# bounded time on the seeds in fuzz/corpus; fails on any finding, which
# libFuzzer leaves in build-fuzz/findings. New inputs it keeps go to
# build-fuzz/corpus-<target>, so a later run goes on from there.
# Usage: scripts/fuzz.sh [seconds per target, default 60]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}

./scripts/install-deps.sh --tests
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZELMOR_WERROR=ON \
    -DZELMOR_FUZZ=ON -DZELMOR_BENCH=OFF >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target fuzz_character_file fuzz_report

export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
mkdir -p build-fuzz/findings
failed=()
for target in character_file report; do
    mkdir -p "build-fuzz/corpus-$target"
    log=build-fuzz/fuzz-$target.log
    echo "fuzz_$target: ${seconds} s"
    # A whole file is about 3 KB; inputs up to 8 KB from the start leave room
    # for long texts and notes. One allocation above 64 MB, the process above
    # 2 GB (libFuzzer and ASan take some 600 MB of it) or an input running for
    # 10 s counts as a finding.
    if build-fuzz/fuzz/fuzz_$target "build-fuzz/corpus-$target" fuzz/corpus \
        -dict=fuzz/character_file.dict -max_len=8192 -len_control=0 \
        -rss_limit_mb=2048 -malloc_limit_mb=64 -timeout=10 \
        -max_total_time="$seconds" -print_final_stats=1 \
        -artifact_prefix="build-fuzz/findings/$target-" >"$log" 2>&1; then
        grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" | sed 's/^/  /'
    else
        failed+=("$target")
        tail -n 40 "$log"
    fi
done

if [ ${#failed[@]} -ne 0 ]; then
    echo "findings in: ${failed[*]} (inputs in build-fuzz/findings, logs in build-fuzz/fuzz-*.log)"
    exit 1
fi
echo "no findings"
