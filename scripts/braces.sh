#!/usr/bin/env bash
# Every statement body of the program, its tests and its benchmarks stands in
# braces: clang-tidy's readability-braces-around-statements over every file
# the build in build/NAME compiled (the sanitize build unless named), headers
# included. Prints one line, or each body without braces and fails.
#   braces.sh [--fix] [BUILD]   --fix adds the braces in place
set -euo pipefail
cd "$(dirname "$0")/.."

fix=()
if [ "${1:-}" = --fix ]; then
    fix=(-fix)
    shift
fi
build=build/${1:-sanitize}
# The project's own folders; what the build generates (moc, rcc) stays out.
ours="^$PWD/(app|bench|clock|core|display|settings|timer|ui|tests)/"

report=$(mktemp)
trap 'rm -f "$report"' EXIT
status=0
run-clang-tidy -p "$build" -quiet -j "$(nproc)" "${fix[@]}" \
    -config="{Checks: '-*,readability-braces-around-statements', WarningsAsErrors: '*'}" \
    -header-filter="$ours" "$ours" >"$report" 2>&1 || status=$?
if [ "$status" -ne 0 ] && [ ${#fix[@]} -eq 0 ]; then
    echo "Braces: a statement body without braces (clang-tidy):" >&2
    sed 's/\x1b\[[0-9;]*m//g' "$report" | grep -A2 'error:' >&2 || cat "$report" >&2
    exit 1
fi
echo "Braces: every statement body in braces"
