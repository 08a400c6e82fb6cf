#!/usr/bin/env bash
# command_line.sh EXECUTABLE VERSION: --help and --version, long and short,
# print and exit with status 0 without a window, even with no display to
# open one on; an option or argument the clock does not know ends it with a
# message and status 2 before any window; Qt's own options still reach Qt:
# -display opens the window on the display it names, with DISPLAY unset.
# shellcheck source=tests/e2e/x11.sh
source "$(dirname "$0")/x11.sh"
exe=$1 version=$2

# expect STATUS PATTERN ARGUMENT...: the clock, given ARGUMENTs with no
# display, exits with STATUS and prints a line matching PATTERN.
expect() {
    local want=$1 pattern=$2 status=0
    shift 2
    env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb timeout 20 "$exe" "$@" >"$work/out" 2>&1 || status=$?
    [ "$status" -eq "$want" ] || fail "tikora $*: status $status, not $want: $(cat "$work/out")"
    grep -Eq -- "$pattern" "$work/out" || fail "tikora $*: no line matches $pattern in: $(cat "$work/out")"
}

escaped_version=${version//./\\.}
expect 0 '^Usage: .*tikora \[options\]$' --help
expect 0 '^  -v, --version ' -h
expect 0 "^Tikora $escaped_version\$" --version
expect 0 "^Tikora $escaped_version\$" -v
# Qt's single-dash words are not read as bundled letters such as -v.
expect 0 "^Tikora $escaped_version\$" -platformtheme none -reverse --version

start_x 1024x768
# With a display, so that only the command line can stop the window.
display=$DISPLAY
for arguments in --bogus -x --versions extra "-reverse extra"; do
    status=0
    # shellcheck disable=SC2086 # each row is a list of words
    timeout 20 "$exe" $arguments >"$work/out" 2>&1 || status=$?
    [ "$status" -eq 2 ] || fail "tikora $arguments: status $status, not 2: $(cat "$work/out")"
    grep -Eq "^tikora: (Unknown option|Unexpected argument) '[^']+'" "$work/out" ||
        fail "tikora $arguments: no clear message: $(cat "$work/out")"
    grep -q -- "--help" "$work/out" || fail "tikora $arguments: the message does not point to --help"
done

run_clock env -u DISPLAY "$exe" -display "$display" -reverse
close_clock
echo "command line: passed"
