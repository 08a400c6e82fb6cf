#!/usr/bin/env bash
# A clock that runs out in the real window: the "Time's Out !" box comes a
# minute and a tick after Start, OK closes it, the focus is back on Start, and
# Enter starts a fresh game.
source "$(dirname "$0")/x11.sh"

start_x
install_clock "$1" "$work/clock"
printf '[Default]\nBasetime=1\n' >"$work/clock/Varnel.ini"
start_clock "$work/clock"

read_out() { import -window "$window" -crop 380x100+420+100 -depth 8 rgb:- | md5sum; }
fresh=$(read_out)

press Return # Start has the focus
sleep 55
box=""
for _ in $(seq 150); do
    box=$(xdotool search --all --onlyvisible --pid "$clock_pid" --name '^Timer$' 2>/dev/null | head -n 1) && [ -n "$box" ] && break
    sleep 0.1
done
[ -n "$box" ] || fail "no time-out box after a minute"

xdotool windowactivate --sync "$box"
press Return # OK is the box's default button
wait_for "the box to close" "! xdotool search --all --onlyvisible --pid $clock_pid --name '^Timer\$'"
wait_for "the window's focus" "[ \"\$(xdotool getactivewindow)\" = $window ]"
out=$(read_out) # the box no longer covers the read-out
[ "$out" != "$fresh" ] || fail "White's read-out did not count down"
sleep 1
[ "$(read_out)" = "$out" ] || fail "the clocks moved after the time-out"
expect_pixel 700 210 "#FF0000" "White's gauge full at the time-out"

press Return # the focus is back on Start
sleep 0.5
expect_pixel 700 210 "#FFFFFF" "White's gauge empty again after Enter started a fresh game"

close_clock
echo "timeout: passed"
