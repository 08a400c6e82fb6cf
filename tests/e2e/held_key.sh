#!/usr/bin/env bash
# A key held down while the X server repeats it hands the move over once: on
# a quiet machine (quiet), and on a busy one whose clock reads its X
# connection late (busy). For the busy one x_slow_reader.py stands between the
# clock and the X server and lets the clock read nothing for 1.3 s after each
# key release, longer than the switch guard's second: every repeat then comes
# to the clock as a release and, later, a new press, which Qt's guess takes
# for a real one, and the guard cannot hide a second switch.
source "$(dirname "$0")/x11.sh"
hold=0
[ "$2" = busy ] && hold=1.3

start_x
xset r rate 250 5 # a held key repeats after 250 ms, five times a second
python3 "$(dirname "$0")/x_slow_reader.py" "${DISPLAY#:}" "$hold" "$work/keys.log" \
    >"$work/reader.display" 2>"$work/reader.log" &
wait_for "the slow reader" test -s "$work/reader.display"
install_clock "$1" "$work/clock"
# Over TCP the X connection carries no file descriptors, which Qt's
# shared-memory drawing passes.
run_clock env QT_XCB_NO_MITSHM=1 DISPLAY="127.0.0.1:$(cat "$work/reader.display")" "$work/clock/tikora"

# repeated KEYCODE N: the X server has sent N presses of the key.
repeated() {
    [ "$(grep -cx "press $1" "$work/keys.log")" -ge "$2" ]
}

face=$(pixel 4 300)
press Return # Start: White's clock runs
read_out_changes white 1
expect_pixel 430 299 "#FFFFFF" "White's clock runs after Start"
moves=$(area 0 352 815 100) # the move counter at 0

key=$(xmodmap -pke | awk '$4 == "a" && !found {print $2; found = 1}')
xdotool keydown a
wait_for "the X server to repeat the held key" repeated "$key" 5
xdotool keyup a
# Pause, clicked after the key's last event, shows once the clock has taken them all.
changes "the pause" 344 64 155 25 click 380 76

expect_pixel 26 299 "#000000" "the held key passed the move to Black"
expect_pixel 430 299 "$face" "the held key passed the move to Black"
[ "$(area 0 352 815 100)" = "$moves" ] ||
    fail "the held key passed the move three times or more: the move counter moved"
close_clock
echo "held key, $2 machine: passed"
