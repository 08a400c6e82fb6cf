#!/usr/bin/env bash
# A clock that runs out in the real window: the "Time's Out !" box comes a
# minute and a tick after Start, OK closes it, the focus is back on Start, and
# Enter starts a fresh game. Or, as the second argument says, a shutdown's
# signal comes while the box stands: it answers the box and closes the window,
# which saves, and the clock ends.
#   timeout.sh CLOCK [answered | signalled]
source "$(dirname "$0")/x11.sh"
part=${2:-answered}

start_x
install_clock "$1" "$work/clock"
printf '[Default]\nBasetime=1\n' >"$work/clock/Varnel.ini"
start_clock "$work/clock"

fresh=$(read_out white)

press Return # Start has the focus
# The box comes a minute and a tick after Start; a loaded machine may be late.
box=""
for _ in $(seq 900); do
    box=$(xdotool search --all --onlyvisible --pid "$clock_pid" --name '^Timer$' 2>/dev/null | head -n 1) && [ -n "$box" ] && break
    sleep 0.1
done
[ -n "$box" ] || fail "no time-out box within 90 seconds of Start"

if [ "$part" = signalled ]; then
    kill -TERM "$clock_pid"
    wait "$clock_pid" || fail "the clock ended with status $?: $(cat "$work/clock.log")"
    # The file held one key; the save writes all five.
    grep -qx "Addtime=10" "$work/clock/Varnel.ini" ||
        fail "SIGTERM while the time-out box stood did not save: $(cat "$work/clock/Varnel.ini")"
    echo "timeout, signalled: passed"
    exit 0
fi
[ "$part" = answered ] || fail "no such part: $part"

xdotool windowactivate --sync "$box"
press Return # OK is the box's default button
wait_for "the box to close" box_is_gone
wait_for "the window's focus" is_active "$window"
expect_pixel 700 210 "#FF0000" "White's gauge full at the time-out"
out=$(read_out white)
[ "$out" != "$fresh" ] || fail "White's read-out did not count down"
for _ in $(seq 5); do
    sleep 0.2
    [ "$(read_out white)" = "$out" ] || fail "the clocks moved after the time-out"
done

press Return # the focus is back on Start
expect_pixel 700 210 "#FFFFFF" "White's gauge empty again after Enter started a fresh game"

close_clock
echo "timeout: passed"
