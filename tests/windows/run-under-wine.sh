#!/usr/bin/env bash
# The cross build's emulator: runs a Windows test program under Wine, with
# the Qt and MinGW run-time DLLs on its search path.
# Usage: run-under-wine.sh QT_PREFIX PROGRAM.exe [ARGUMENT...]
source "$(dirname "$0")/wine.sh"

[ -n "${WINEPREFIX:-}" ] || {
    echo "run-under-wine.sh: set WINEPREFIX to a prefix made for the tests" >&2
    exit 2
}
qt=$1
shift
mingw_dirs=(/usr/lib/gcc/x86_64-w64-mingw32/*-posix /usr/x86_64-w64-mingw32/lib)
search=$(windows_path "$qt/bin")
for dir in "${mingw_dirs[@]}"; do
    search+=";$(windows_path "$dir")"
done
export WINEPATH=$search
QT_PLUGIN_PATH=$(windows_path "$qt/plugins")
export QT_PLUGIN_PATH
# Qt's offscreen platform on Windows reads fonts only from one folder and
# otherwise draws boxes; give it the Liberation fonts the window is judged with.
QT_QPA_FONTDIR=$(windows_path /usr/share/fonts/truetype/liberation)
export QT_QPA_FONTDIR
export WINEDEBUG=${WINEDEBUG:--all}
# Wine keeps QT_ variables from Windows programs, as meant for the host's Qt,
# and passes WINEQT_ ones on without the prefix.
while IFS= read -r name; do
    export "WINE$name=${!name}"
done < <(compgen -e | grep '^QT_')
# The tests draw offscreen: Wine gets no display, and so never reaches the
# desktop of whoever runs the tests, nor a session bus of theirs.
unset DISPLAY WAYLAND_DISPLAY
export DBUS_SESSION_BUS_ADDRESS=disabled:
# Wine takes the Windows locale from the Unix one, and the window its
# language from that: the tests' own locale, whatever the session's.
export LC_ALL=C.UTF-8

# A program that makes a window (Qt makes a hidden one for its event loop)
# starts Wine's desktop process when none runs, and that process inherits the
# program's standard output and error and keeps them open as long as any
# program of the prefix runs: straight to ctest, the test that started it
# seemed to hang after it had passed, until its time limit. So the program
# writes into files of this script, which passes them on; a listing of the
# tests (gtest's --gtest_list_tests, which ctest reads to know the tests) only
# once the program has ended, the rest as it comes.
loader=$(wine_loader)
output=$(mktemp) errors=$(mktemp)
trap 'rm -f "$output" "$errors"' EXIT
lists=no
[[ " $* " == *" --gtest_list_tests "* ]] && lists=yes

# run_once: runs the program once; its status is in $status.
run_once() {
    status=0
    : >"$output"
    : >"$errors"
    if [ "$lists" = yes ]; then
        "$loader" "$@" >"$output" 2>"$errors" || status=$?
        return
    fi
    "$loader" "$@" >"$output" 2>&1 &
    local pid=$!
    tail -s 0.1 -n +1 -f --pid="$pid" "$output"
    wait "$pid" || status=$?
}

# Wine's server ends a program's Unix process with SIGKILL when it has not
# exited within a moment after its last thread ended; on a loaded machine the
# process is not always given the processor within that moment, and the
# program, which had passed (gtest's "[ OK ]" printed), ends by a signal.
# Nothing else sends a test program SIGKILL (ctest's time limit ends this
# script with it), so that end alone is Wine's: it is named, and the program
# run again, up to twice. Every other end is the program's own.
tries=3
for try in $(seq "$tries"); do
    run_once "$@"
    if [ "$status" -ne $((128 + 9)) ] || [ "$try" -eq "$tries" ]; then
        break
    fi
    echo "run-under-wine.sh: Wine killed $(basename "$1") with SIGKILL as it started or ended," \
        "which is Wine's doing, not a test's failure; running it again ($((try + 1)) of $tries)" >&2
done
if [ "$lists" = yes ]; then
    cat "$output"
    cat "$errors" >&2
fi
exit "$status"
