#!/usr/bin/env bash
# The full check, which CI runs: installs what is missing, checks the code's
# format and the scripts, builds with AddressSanitizer and
# UndefinedBehaviorSanitizer, warnings as errors, checks that every statement
# body stands in braces, and runs every test and a fuzzing run. Any sanitizer
# report fails.
#
# Each step prints one line; the build's and the tests' output go to
# build/test.log. While the tests run, a line every half minute says how many
# have passed of how many, and a failing test's output is printed in full as
# soon as it fails. A failing build prints its whole output. For the unit and
# widget tests alone, in seconds: ctest --preset fast.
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

# Counts one line of ctest's output, and shows it on standard error while it
# belongs to a failing test: from a result line that is not a pass or a skip,
# through the test's output that ctest prints under it.
tests_passed=0 tests_failed=0 tests_skipped=0 tests_total='?' showing=0
take_line() {
    if [[ $1 =~ ^\ *[0-9]+/([0-9]+)\ Test\ +#[0-9]+:\  ]]; then
        tests_total=${BASH_REMATCH[1]} showing=0
        if [[ $1 =~ \ Passed\ +[0-9.]+\ sec$ ]]; then
            tests_passed=$((tests_passed + 1))
        elif [[ $1 =~ \*\*\*Skipped\ +[0-9.]+\ sec$ ]]; then
            tests_skipped=$((tests_skipped + 1))
        else
            tests_failed=$((tests_failed + 1)) showing=1
        fi
    elif [[ $1 =~ ^\ *Start\ +[0-9]+:\  || $1 =~ ^[0-9]+%\ tests\ passed ]]; then
        showing=0
    fi
    if [ "$showing" -eq 1 ]; then
        printf '%s\n' "$1" >&2
    fi
}

# Follows ctest's output on standard input, line by line, and every half
# minute, also while no test ends, says how far the tests are.
follow_tests() {
    local line='' part status started=$SECONDS said=$SECONDS
    while true; do
        status=0
        IFS= read -r -t 2 part || status=$?
        line+=$part
        # Past 128 the read timed out, maybe inside a line; else a line or the end came.
        if [ "$status" -le 128 ]; then
            if [ "$status" -ne 0 ] && [ -z "$line" ]; then
                break
            fi
            take_line "$line"
            line=''
            if [ "$status" -ne 0 ]; then
                break
            fi
        fi
        if [ $((SECONDS - said)) -ge 30 ]; then
            said=$SECONDS
            echo "Tests: $tests_passed of $tests_total passed so far ($tests_failed failed," \
                "$tests_skipped skipped), $((SECONDS - started)) s in"
        fi
    done
}

# Runs the tests, their output followed as they run and added to the log.
run_tests() {
    local status
    ctest --preset sanitize -j "$(nproc)" --test-output-size-failed 67108864 2>&1 |
        tee "$step_output" | follow_tests
    status=${PIPESTATUS[0]}
    cat "$step_output" >>"$log"
    return "$status"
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

# Checked over what the build compiled, so over every file it needs.
scripts/braces.sh

step=$SECONDS
if ! run_tests; then
    # Without a failing test ctest itself failed, say listing a program's tests.
    if ! grep -qE '^ *[0-9]+/[0-9]+ Test +#' "$step_output"; then
        echo "Tests: FAILED; ctest's output:" >&2
        cat "$step_output" >&2
    else
        echo "Tests: FAILED; each failing test's output is above; ctest's summary:" >&2
        sed -n '/^[0-9]*% tests passed/,$p' "$step_output" >&2
    fi
    exit 1
fi
skipped=$(tests_with '\*\*\*Skipped' | paste -sd ' ' -)
# The counts alone on their line, the form CI reads as a test runner's close.
echo "Tests: $(tests_with Passed | wc -l) passed, 0 failed, $(tests_with '\*\*\*Skipped' | wc -l) skipped"
echo "Tests: done in $((SECONDS - step)) s${skipped:+; skipped: $skipped}"

# Bounded fuzzing of the settings reader and the number conversion.
bash scripts/fuzz.sh

echo "All passed in $((SECONDS - started)) s; the full output is in $log and build/fuzz/fuzz.log"
