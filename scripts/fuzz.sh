#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each on the seed corpus in
# fuzz/corpus. Any crash, leak or sanitizer report fails.
#
# By default each run is a fixed number of inputs from a fixed seed, so the
# test command gives the same verdict every time. TIKORA_FUZZ_SECONDS=N
# explores for N seconds per target from a fresh seed instead.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build/fuzz
seconds=${TIKORA_FUZZ_SECONDS:-}

CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" \
    -DTIKORA_FUZZ=ON -DTIKORA_SANITIZE=ON -DTIKORA_BUILD_TESTS=OFF -DTIKORA_BUILD_BENCH=OFF
cmake --build "$build" --target fuzz_ini_text fuzz_ini_file fuzz_whole_number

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
    echo "Fuzzing $fuzzer: ${bound[*]}"
    "$build/fuzz/$fuzzer" "${bound[@]}" -timeout=10 -print_final_stats=1 \
        -artifact_prefix="$build/artifacts/$fuzzer-" "$work" "$seeds"
}

run fuzz_ini_text fuzz/corpus/ini 150000
# Each input goes through real files, so fewer of them.
run fuzz_ini_file fuzz/corpus/ini 20000
run fuzz_whole_number fuzz/corpus/number 2000000
