#!/usr/bin/env bash
# command_line.sh EXECUTABLE VERSION: --help and --version, long and short,
# print and exit with status 0 without a window, even with no display to
# open one on, and with status 1 and a word on standard error when their
# answer cannot be written; an option or argument the clock does not know
# ends it with a message and status 2 before any window, with a display or
# without; no display to open ends it with one line that says so and status
# 1; each message begins with the name the clock was started by, or tikora;
# Qt's own options still reach Qt: -display opens the window on the display
# it names, with DISPLAY unset.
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

# only_line STATUS LINE ARGUMENT...: as expect, and LINE is all it prints.
only_line() {
    local want=$1 line=$2
    shift 2
    expect "$want" "^$line\$" "$@"
    [ "$(wc -l <"$work/out")" -eq 1 ] || fail "tikora $*: more than one line: $(cat "$work/out")"
}

escaped_version=${version//./\\.}
expect 0 '^Usage: .*tikora \[options\]$' --help
expect 0 '^  -v, --version ' -h
expect 0 "^Tikora $escaped_version\$" --version
expect 0 "^Tikora $escaped_version\$" -v
# Qt's single-dash words are not read as bundled letters such as -v.
expect 0 "^Tikora $escaped_version\$" -platformtheme none -reverse --version

# A display number no server holds.
for number in $(seq 600 699); do display_in_use "$number" || break; done

# Without a display, what the clock does not know is told all the same.
expect 2 "^tikora: Unknown option 'bogus'\.\$" --bogus
expect 2 "^tikora: Unexpected argument 'extra'\.\$" -display ":$number" -style fusion extra
expect 2 "^tikora: Unknown option 'x'\.\$" -platform bogus -x

# No display: one line, never Qt's abort and its advice to reinstall.
only_line 1 "tikora: cannot open a display: DISPLAY is unset"
status=0
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$exe" >"$work/out" 2>&1 || status=$?
if [ "$status" -ne 1 ] || [ "$(cat "$work/out")" != \
    "tikora: cannot open a display: DISPLAY and WAYLAND_DISPLAY are unset" ]; then
    fail "tikora with Qt's choice of platform: status $status: $(cat "$work/out")"
fi
only_line 1 "tikora: cannot open a display: Qt has no platform 'bogus'" -platform bogus
only_line 1 "tikora: cannot open the X display ':$number'" -display ":$number"

# started_as NAME STATUS LINE ARGUMENT...: the clock, started by NAME with
# ARGUMENTs and no display, exits with STATUS and prints LINE first.
started_as() {
    local name=$1 want=$2 line=$3 status=0
    shift 3
    (unset DISPLAY WAYLAND_DISPLAY && export QT_QPA_PLATFORM=xcb &&
        exec -a "$name" "$exe" "$@") >"$work/out" 2>&1 || status=$?
    if [ "$status" -ne "$want" ] || [ "$(head -n 1 "$work/out")" != "$line" ]; then
        fail "tikora started as '$name' $*: status $status: $(cat "$work/out")"
    fi
}
# Each message begins with the name the clock was started by, without its
# folder, or with tikora when it was started by none.
started_as /opt/clocks/chess-clock 2 "chess-clock: Unknown option 'bogus'." --bogus
started_as /opt/clocks/chess-clock 1 "chess-clock: cannot open a display: DISPLAY is unset"
started_as "" 2 "tikora: Unknown option 'bogus'." --bogus
started_as "" 1 "tikora: cannot open a display: DISPLAY is unset"

# The answer that cannot be written: standard output closed, or a full disk.
for target in closed full; do
    for option in --help --version; do
        status=0
        if [ "$target" = closed ]; then
            "$exe" "$option" >&- 2>"$work/out" || status=$?
            reason="Bad file descriptor"
        else
            "$exe" "$option" >/dev/full 2>"$work/out" || status=$?
            reason="No space left on device"
        fi
        [ "$status" -eq 1 ] || fail "tikora $option, output $target: status $status, not 1"
        grep -qx "tikora: write error: $reason" "$work/out" ||
            fail "tikora $option, output $target: no word of it: $(cat "$work/out")"
    done
done

# A long argument is cut in the message, not echoed whole: 131,071 bytes
# with the dashes, the longest the system passes on.
long=$(head -c 131069 /dev/zero | tr '\0' y)
expect 2 "^tikora: Unknown option 'y{64}\.\.\.'\.\$" "--$long"
expect 2 "^tikora: Unexpected argument 'y{64}\.\.\.'\.\$" "$long"
[ "$(wc -c <"$work/out")" -lt 200 ] || fail "the long argument was echoed: $(wc -c <"$work/out") bytes"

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
