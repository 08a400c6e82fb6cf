#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each on the seed corpus in
# fuzz/corpus. Any crash, leak or sanitizer report fails. The build and the
# fuzzers' progress go to build/fuzz/fuzz.log; the console gets one line, or
# the end of the log when something failed.
#
# By default each run is a fixed number of inputs from a fixed seed, so the
# test command gives the same verdict every time. TIKORA_FUZZ_SECONDS=N
# explores for N seconds per target from a fresh seed instead.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build/fuzz
log=$build/fuzz.log
seconds=${TIKORA_FUZZ_SECONDS:-}
mkdir -p "$build"
: >"$log"

failed() {
    echo "Fuzzing: FAILED at $1; the end of $log:" >&2
    tail -n 40 "$log" >&2
    exit 1
}

{ cmake --preset fuzz && cmake --build --preset fuzz; } >>"$log" 2>&1 || failed "the build"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

run() {
    local fuzzer=$1 seeds=$2 runs=$3
    # New inputs go to a scratch folder, so the committed seeds stay as they are.
    local work="$build/corpus/$fuzzer"
    rm -rf "$work"
    mkdir -p "$work" "$build/artifacts"
    local bound=(-runs="$runs" -seed=1)
    [ -n "$seconds" ] && bound=(-max_total_time="$seconds")
    echo "Fuzzing $fuzzer: ${bound[*]}" >>"$log"
    "$build/fuzz/$fuzzer" "${bound[@]}" -timeout=10 -print_final_stats=1 \
        -artifact_prefix="$build/artifacts/$fuzzer-" "$work" "$seeds" >>"$log" 2>&1 || failed "$fuzzer"
    passed+=("$fuzzer ${bound[*]}")
}

passed=()
run fuzz_ini_text fuzz/corpus/ini 150000
# Each input goes through real files, so fewer of them.
run fuzz_ini_file fuzz/corpus/ini 20000
run fuzz_whole_number fuzz/corpus/number 2000000
summary=$(printf '%s, ' "${passed[@]}")
echo "Fuzzing: passed (${summary%, }; log in $log)"
