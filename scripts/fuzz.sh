#!/usr/bin/env bash
# Builds the Calc Sheet fuzzer with clang (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer) in
# its own build folder and runs it for a bounded time: fuzz.sh [SECONDS] (60 by default).
# New inputs go to a temporary folder; the committed corpus in fuzz/corpus/calc is only read.
# A crash, a hang (an input running longer than 10 s) or a sanitizer report fails the script, and
# libFuzzer leaves the input that caused it in the current folder (crash-*, timeout-*).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
folder="$top/build-fuzz"
seconds=${1:-60}

cmake -S "$top" -B "$folder" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DZADEDUZA_FUZZ=ON -DZADEDUZA_TESTS=OFF -DZADEDUZA_BENCH=OFF >/dev/null
cmake --build "$folder" -j 2 -t zadeduza_calc_fuzz

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A smaller quarantine than AddressSanitizer's 256 MB keeps the memory of a long run well below the
# fuzzer's limit (a use after free is still caught while the freed block waits in it).
export ASAN_OPTIONS=detect_leaks=1:quarantine_size_mb=64
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
"$folder/fuzz/zadeduza_calc_fuzz" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=4096 \
    -print_final_stats=1 "$work" "$top/fuzz/corpus/calc"
