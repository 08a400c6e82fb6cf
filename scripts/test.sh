#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and
# UndefinedBehaviorSanitizer, warnings as errors, and runs every test and a
# fuzzing run. Any sanitizer report fails. For the unit and widget tests alone,
# in seconds: ctest --preset fast.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh --test

# The code follows .clang-format (checked in a git checkout, where the files are known).
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
fi

# Qt warns at each start without a runtime folder, which a session without a
# log-in (CI, a container) lacks; the widget tests start it hundreds of times.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    XDG_RUNTIME_DIR=$(mktemp -d)
    export XDG_RUNTIME_DIR
    trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
fi

cmake --preset sanitize
cmake --build --preset sanitize
ctest --preset sanitize -j "$(nproc)"

# Bounded fuzzing of the settings reader and the number conversion.
bash scripts/fuzz.sh
