#!/usr/bin/env bash
# Builds the fuzzers with clang (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer) in their own
# build folder and runs each for a bounded time: fuzz.sh [SECONDS] [NAME...], or only builds them:
# fuzz.sh --build-only
# SECONDS is each fuzzer's time (60 by default); NAME picks fuzzers by their corpus folder (calc,
# database, clips, dictionary, settings, dates, macro, tips, customlist; all of them by default).
# New inputs go to a temporary folder; the committed corpora in fuzz/corpus/NAME are only read.
# A crash, a hang (an input running longer than 10 s) or a sanitizer report fails the script, and
# libFuzzer leaves the input that caused it in the current folder (crash-*, timeout-*). Each run ends
# with its statistics (stat::number_of_executed_units: the executions).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
folder="$top/build-fuzz"
build_only=false
if [[ "${1:-}" == "--build-only" ]]; then
    build_only=true
    shift
fi
seconds=${1:-60}
shift || true
names=("$@")
if [ ${#names[@]} -eq 0 ]; then
    names=(calc database clips dictionary settings dates macro tips customlist)
fi

cmake -S "$top" -B "$folder" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DZADEDUZA_FUZZ=ON -DZADEDUZA_TESTS=OFF -DZADEDUZA_BENCH=OFF >/dev/null
targets=()
for name in "${names[@]}"; do
    targets+=("zadeduza_${name}_fuzz")
done
cmake --build "$folder" -j 2 -t "${targets[@]}"
if $build_only; then
    exit 0
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A smaller quarantine than AddressSanitizer's 256 MB keeps the memory of a long run well below the
# fuzzer's limit (a use after free is still caught while the freed block waits in it).
export ASAN_OPTIONS=detect_leaks=1:quarantine_size_mb=64
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export QT_QPA_PLATFORM=offscreen
for name in "${names[@]}"; do
    echo "== fuzzing $name for $seconds s"
    mkdir -p "$work/$name"
    "$folder/fuzz/zadeduza_${name}_fuzz" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -max_len=4096 -print_final_stats=1 "$work/$name" "$top/fuzz/corpus/$name"
done
