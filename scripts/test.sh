#!/usr/bin/env bash
# The full check, which CI runs: installs what is missing, checks the code's
# format and the scripts, builds with AddressSanitizer and
# UndefinedBehaviorSanitizer, warnings as errors, and runs every test and a
# fuzzing run. Any sanitizer report fails.
#
# Each step prints one line; the build's and the tests' output go to
# build/test.log. A failing build prints its whole output, and failing tests
# print each failing test's output in full. For the unit and widget tests
# alone, in seconds: ctest --preset fast.
set -euo pipefail
cd "$(dirname "$0")/.."

started=$SECONDS
log=build/test.log
mkdir -p build
: >"$log"

# Runs a command with its output added to the log; the output of this run
# alone is then in the file named by $step_output.
step_output=build/test-step.log
logged() {
    local status=0
    "$@" >"$step_output" 2>&1 || status=$?
    cat "$step_output" >>"$log"
    return "$status"
}

# The failing tests' part of ctest's output: each result line that is not a
# pass or a skip with the test's output under it, and ctest's closing list.
failing_tests() {
    awk '/^ *[0-9]+\/[0-9]+ Test +#[0-9]+: / { shown = !/(Passed|\*\*\*Skipped) +[0-9.]+ sec$/ }
         /^ *Start +[0-9]+: / { shown = 0 }
         /^[0-9]+% tests passed/ { print; shown = 0 }
         /^The following tests FAILED:$/ { shown = 1 }
         shown' "$step_output"
}

# The names of the tests whose result line ends in `result`.
tests_with() {
    sed -nE "s/^ *[0-9]+\/[0-9]+ Test +#[0-9]+: ([^ ]+) .*$1 +[0-9.]+ sec\$/\\1/p" "$step_output"
}

scripts/install-deps.sh --test

# The code follows .clang-format and every script passes shellcheck (checked
# in a git checkout, where the files are known).
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
    git ls-files -z '*.sh' .ci/run | xargs -0 shellcheck
    echo "Format: clang-format and shellcheck clean"
fi

# Qt warns at each start without a runtime folder, which a session without a
# log-in (CI, a container) lacks; the tests start it hundreds of times.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    XDG_RUNTIME_DIR=$(mktemp -d)
    export XDG_RUNTIME_DIR
    trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
fi

step=$SECONDS
if ! logged cmake --preset sanitize || ! logged cmake --build --preset sanitize; then
    echo "Build: FAILED; its output:" >&2
    cat "$step_output" >&2
    exit 1
fi
echo "Build: done in $((SECONDS - step)) s"

step=$SECONDS
if ! logged ctest --preset sanitize -j "$(nproc)" --test-output-size-failed 67108864; then
    echo "Tests: FAILED; the output of each failing test:" >&2
    output=$(failing_tests)
    # Without a failing test ctest itself failed, say listing a program's tests.
    grep -qE '^ *[0-9]+/[0-9]+ Test +#' <<<"$output" || output=$(cat "$step_output")
    echo "$output" >&2
    exit 1
fi
skipped=$(tests_with '\*\*\*Skipped' | paste -sd ' ' -)
# The counts alone on their line, the form CI reads as a test runner's close.
echo "Tests: $(tests_with Passed | wc -l) passed, 0 failed, $(tests_with '\*\*\*Skipped' | wc -l) skipped"
echo "Tests: done in $((SECONDS - step)) s${skipped:+; skipped: $skipped}"

# Bounded fuzzing of the settings reader and the number conversion.
bash scripts/fuzz.sh

echo "All passed in $((SECONDS - started)) s; the full output is in $log and build/fuzz/fuzz.log"
