#!/usr/bin/env bash
# The real clock ended other than by a close of its window: by each of the
# signals a shutdown, a closed terminal and Ctrl+C send, and by its window
# destroyed from outside. Each time the program ends, and what the window
# held is saved as a close saves it. A clock started with nohup is not ended
# by SIGHUP.
source "$(dirname "$0")/x11.sh"

start_x
install_clock "$1" "$work/clock"
ini="$work/clock/Varnel.ini"

# ends_saving HOW MINUTES: the clock, told to end by HOW, ends well and has saved MINUTES.
ends_saving() {
    for _ in $(seq 100); do
        kill -0 "$clock_pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$clock_pid" 2>/dev/null && fail "$1: the clock is still running"
    wait "$clock_pid" || fail "$1: the clock ended with status $?"
    grep -qx "Basetime=$2" "$ini" || fail "$1: $2 was not saved: $(cat "$ini" 2>&1)"
}

# The shell starts its background jobs with SIGINT ignored; Ctrl+C reaches a
# clock started from a terminal, where it is not.
minutes=41
for signal in TERM HUP INT; do
    run_clock env --default-signal=INT "$work/clock/tikora"
    type_number 143 37 "$minutes" # SpinEdit1, the start time
    kill -"$signal" "$clock_pid"
    ends_saving "SIG$signal" "$minutes"
    minutes=$((minutes + 1))
done
[ "$minutes" = 44 ] || fail "not every signal was tried"

# Started to outlive its terminal, the clock does.
run_clock nohup "$work/clock/tikora"
kill -HUP "$clock_pid"
sleep 1
kill -0 "$clock_pid" 2>/dev/null || fail "nohup: SIGHUP ended the clock"
close_clock

start_clock "$work/clock"
type_number 143 37 "$minutes" # SpinEdit1, the start time
xdotool windowclose "$window"
ends_saving "the window destroyed" "$minutes"
echo "endings: passed"
