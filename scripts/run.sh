#!/usr/bin/env bash
# Installs what is missing, builds the clock and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DTIKORA_BUILD_TESTS=OFF -DTIKORA_BUILD_BENCH=OFF
cmake --build build/release --target tikora
exec build/release/app/tikora
