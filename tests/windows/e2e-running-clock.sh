#!/usr/bin/env bash
# The installer and the uninstaller over a running clock, under Wine, with
# the clock started from the install as a player starts it:
# - the silent install over a clock ends it as the end of a Windows session
#   does: the clock saves what its window holds and ends, and every file of
#   the older install is then replaced, the entry updated;
# - the silent install over a clock that does not end (stopped by the test,
#   so that it answers nothing) exits with status 2 and leaves every file,
#   its time and the entry as they were, and so does the silent uninstall;
# - the interactive install over a clock asks for it to be closed, touches
#   nothing while it runs, changes nothing when Cancel is chosen, and
#   installs once it is closed and Retry chosen;
# - the silent uninstall over a clock ends it in the same way, and removes
#   everything but the settings file the clock saved on its way out.
# shellcheck source=tests/windows/installer.sh
source "$(dirname "$0")/installer.sh"

unpack_clock "$work/zip"
old_time=2001-01-01T00:00:00
old_version=0.0.1

# make_old: the installed files and the entry made to look like those of an
# older version, which an install has to replace.
make_old() {
    find "$home" -type f ! -name Varnel.ini -exec touch -d "$old_time" {} +
    "$wine" reg add "$uninstall_key" /v DisplayVersion /d "$old_version" /f >/dev/null 2>&1
}

# old_files: the installed files that an install has not replaced.
old_files() {
    (cd "$home" && find . -type f ! -name Varnel.ini ! -newermt "$old_time" | sort)
}

# install_state: every installed file with its size, time and checksum, and
# the whole entry.
install_state() {
    (cd "$home" && find . -printf '%p %s %T@\n' | sort && find . -type f -exec md5sum {} + | sort)
    "$wine" reg query "$uninstall_key" /s | tr -d '\r'
}

# start_installed_clock MINUTES: the installed clock, with MINUTES typed as
# its start time, which only a close saves.
start_installed_clock() {
    start_clock "$home"
    type_number 143 37 "$1" # SpinEdit1, the start time
}

clock_ended() {
    ! kill -0 "$clock_pid" 2>/dev/null
}

# ended_saving MINUTES WHAT: the clock ends (its Unix process may outlive by
# a moment the Windows process that the installer waited for), well, and
# has saved MINUTES.
ended_saving() {
    wait_for "$2 to end the clock" clock_ended
    local status=0
    wait "$clock_pid" || status=$?
    [ "$status" -eq 0 ] || fail "$2: the clock ended with status $status: $(cat "$work/clock.log")"
    grep -qx "Basetime=$1" <(settings_text "$home") ||
        fail "$2: the clock did not save $1: $(cat "$home/Varnel.ini" 2>&1)"
}

install_silently
make_old
start_installed_clock 37
run_setup /S
[ "$setup_status" -eq 0 ] || fail "the silent install over a clock: status $setup_status: $(cat "$work/setup.log")"
ended_saving 37 "the silent install over a clock"
[ -z "$(old_files)" ] || fail "the silent install over a clock left older files: $(old_files)"
same_files_as_zip
check_value DisplayVersion "$version"
echo "  the silent install over a clock ended it, saving, and replaced every file"

# A silent run over a clock that does not end exits 2 and leaves every file
# and the registry entry as they were before it ($before).
expect_left_alone() { # what status log
    [ "$2" -eq 2 ] || fail "$1 over a clock that does not end: status $2, not 2: $(cat "$3")"
    local after
    after=$(install_state)
    [ "$before" = "$after" ] ||
        fail "$1 over a clock that does not end changed: $(diff <(echo "$before") <(echo "$after"))"
}

make_old
start_installed_clock 38
kill -STOP "$clock_pid"
before=$(install_state)
run_setup /S
kill -CONT "$clock_pid"
expect_left_alone "the silent install" "$setup_status" "$work/setup.log"
# The uninstaller, run from a copy with _?= as NSIS has a caller do for its
# status, which the copy it makes of itself otherwise keeps.
cp "$home/uninstall.exe" "$work/uninstall-copy.exe"
kill -STOP "$clock_pid"
status=0
"$wine" "$(windows_path "$work/uninstall-copy.exe")" /S "_?=$("$wine" winepath -w "$home" | tr -d '\r')" \
    >"$work/uninstall.log" 2>&1 || status=$?
kill -CONT "$clock_pid"
expect_left_alone "the silent uninstall" "$status" "$work/uninstall.log"
close_clock
grep -qx "Basetime=38" <(settings_text "$home") || fail "the stopped clock did not save 38 when closed"
echo "  the silent install and uninstall over a clock that does not end exited with 2 and changed nothing"

# The interactive install, driven by its keys: Enter takes each page's
# default button (Next, I Agree, Install, and Retry in the box), Esc the
# box's Cancel.
setup_windows() {
    xdotool search --all --onlyvisible --pid "$setup_pid" --name '^Tikora Setup'
}
asks() {
    [ "$(setup_windows | wc -l)" -eq 2 ]
}
no_box() {
    [ "$(setup_windows | wc -l)" -eq 1 ]
}
setup_ended() {
    ! kill -0 "$setup_pid" 2>/dev/null
}
# install_until_asked: starts the installer over the running clock and goes
# through its pages to the box that asks for the clock to be closed, with
# nothing touched while it runs; $window and $setup_window are then the
# installer's, $box the box.
install_until_asked() {
    "$wine" "$(windows_path "$setup")" >"$work/setup.log" 2>&1 &
    setup_pid=$!
    wait_for "the installer's window" setup_windows
    window=$(setup_windows | head -n 1)
    setup_window=$window
    xdotool windowactivate --sync "$window"
    wait_for "the installer's focus" is_active "$window"
    # The right-hand side of the welcome and finish pages is white; the
    # other pages are grey there.
    wait_for "the welcome page" shows 450 250 "#FFFFFF"
    local page
    for page in license folder install; do
        changes "the $page page" 0 0 497 333 press Return
    done
    wait_for "the box that asks for the clock to be closed" asks
    box=$(setup_windows | grep -vx "$window")
    sleep 1 # a moment in which an install that did not wait would have begun
    kill -0 "$clock_pid" 2>/dev/null || fail "the interactive install ended the clock itself"
    [ "$(install_state)" = "$before" ] || fail "the interactive install changed the install while the clock ran"
    xdotool windowactivate --sync "$box"
    wait_for "the box's focus" is_active "$box"
}

make_old
start_installed_clock 40
clock_window=$window
before=$(install_state)
install_until_asked
press Escape
wait_for "the box to go" no_box
press Return # Close, on the page that says the install was aborted
wait_for "the installer's end" setup_ended
status=0
wait "$setup_pid" || status=$?
[ "$status" -ne 0 ] || fail "the interactive install cancelled over a clock: status 0"
[ "$(install_state)" = "$before" ] || fail "the interactive install cancelled over a clock changed the install"
echo "  the interactive install over a clock, cancelled, exited with $status and changed nothing"

install_until_asked
window=$clock_window
xdotool windowactivate --sync "$window"
close_clock
xdotool windowactivate --sync "$box"
wait_for "the box's focus" is_active "$box"
press Return
window=$setup_window
wait_for "the finish page" shows 450 250 "#FFFFFF"
changes "Run Tikora to be unticked" 180 136 14 12 press alt+r
press Return
wait "$setup_pid" || fail "the interactive install failed with status $?: $(cat "$work/setup.log")"
[ -z "$(old_files)" ] || fail "the interactive install left older files: $(old_files)"
same_files_as_zip
check_value DisplayVersion "$version"
grep -qx "Basetime=40" <(settings_text "$home") || fail "the clock closed for the install did not save 40"
echo "  the interactive install over a clock waited for it to be closed, then installed"

start_installed_clock 39
uninstall_silently
ended_saving 39 "the silent uninstall over a clock"
left=$(cd "$home" && find . | sort)
[ "$left" = $'.\n./Varnel.ini' ] || fail "the uninstall over a clock left more than Varnel.ini: $left"
echo "  the silent uninstall over a clock ended it, saving, and removed the rest"
echo "windows running clock: passed"
