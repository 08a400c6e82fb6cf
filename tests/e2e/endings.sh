#!/usr/bin/env bash
# The real clock ended other than by a close of its window: by each of the
# signals a shutdown, a closed terminal and Ctrl+C send, and the others that
# would end it, and by its window destroyed from outside. Each time the
# program ends with status 0, and what the window held is saved as a close
# saves it; a box standing at start-up is answered first, and a second
# signal during the save changes nothing. A clock started with nohup is not
# ended by SIGHUP, nor any clock by SIGPIPE. The X server's end saves too,
# with Qt's status 1.
#
# endings.sh EXECUTABLE PART: PART is "common", the endings a desktop sends,
# or "edges", the rarer signals and the moments at the edges; each takes
# minutes on a busy machine.
source "$(dirname "$0")/x11.sh"
part=$2

start_x
install_clock "$1" "$work/clock"
ini="$work/clock/Varnel.ini"

# waits_for_end HOW: the clock, told to end by HOW, is gone within ten seconds.
waits_for_end() {
    for _ in $(seq 100); do
        kill -0 "$clock_pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$clock_pid" 2>/dev/null && fail "$1: the clock is still running"
    return 0
}

# ends_saving HOW MINUTES: the clock, told to end by HOW, ends well and has saved MINUTES.
ends_saving() {
    waits_for_end "$1"
    wait "$clock_pid" || fail "$1: the clock ended with status $?"
    grep -qx "Basetime=$2" "$ini" || fail "$1: $2 was not saved: $(cat "$ini" 2>&1)"
}

# The shell starts its background jobs with SIGINT ignored; Ctrl+C reaches a
# clock started from a terminal, where it is not.
start_from_terminal() {
    run_clock env --default-signal=INT "$work/clock/tikora"
}

# ends_saving_on SIGNAL...: each SIGNAL ends a clock and saves its start time.
ends_saving_on() {
    local signal
    for signal in "$@"; do
        start_from_terminal
        type_number 143 37 "$minutes" # SpinEdit1, the start time
        kill -"$signal" "$clock_pid"
        ends_saving "SIG$signal" "$minutes"
        minutes=$((minutes + 1))
    done
}

minutes=41
if [ "$part" = common ]; then
    ends_saving_on TERM HUP INT
    [ "$minutes" = 44 ] || fail "not every signal was tried"

    # Started to outlive its terminal, the clock does; and a closed pipe is
    # no reason to end.
    run_clock nohup "$work/clock/tikora"
    kill -HUP "$clock_pid"
    kill -PIPE "$clock_pid"
    sleep 1
    kill -0 "$clock_pid" 2>/dev/null || fail "nohup: SIGHUP or SIGPIPE ended the clock"
    close_clock

    start_clock "$work/clock"
    type_number 143 37 "$minutes" # SpinEdit1, the start time
    xdotool windowclose "$window"
    ends_saving "the window destroyed" "$minutes"
    minutes=$((minutes + 1))

    # The X server dies under the clock: Qt ends it with status 1, and the
    # time control is saved first.
    start_clock "$work/clock"
    type_number 143 37 "$minutes"
    for pid in $(jobs -pr); do
        listens_on "$pid" "${DISPLAY#:}" && kill -KILL "$pid"
    done
    waits_for_end "the X server's end"
    status=0
    wait "$clock_pid" || status=$?
    [ "$status" -eq 1 ] || fail "the X server's end: status $status, not 1: $(cat "$work/clock.log")"
    grep -qx "Basetime=$minutes" "$ini" ||
        fail "the X server's end: $minutes was not saved: $(cat "$ini")"
    grep -q "X11 connection broke" "$work/clock.log" ||
        fail "the X server's end: $(cat "$work/clock.log")"
    echo "endings, common: passed"
    exit 0
fi
[ "$part" = edges ] || fail "no such part: $part"

ends_saving_on USR1 USR2 ALRM

# A box stands at start-up, for a value of the file that is no number, before
# the window is shown: the signal answers it, and the close saves what the
# window holds, the start time's design value.
printf '[Default]\nBasetime=abc\n' >"$ini"
env --default-signal=INT "$work/clock/tikora" >"$work/clock.log" 2>&1 &
clock_pid=$!
wait_for "the box at start-up" xdotool search --all --onlyvisible --pid "$clock_pid" --name '^Tikora$'
kill -TERM "$clock_pid"
ends_saving "SIGTERM while a box stands at start-up" 20

# saving: the clock holds its folder open, which it does only in its save,
# from before it waits for its turn until the file is replaced.
saving() {
    local fd
    for fd in "/proc/$clock_pid/fd/"*; do
        [ "$(readlink "$fd")" = "$work/clock" ] && return 0
    done
    return 1
}

# barrage SIGNAL: sends SIGNAL every few milliseconds until the clock has
# ended, so that some fall in each step of what is left of its save and of
# its exit. Not faster: a storm with no pause between the signals leaves a
# program no time for anything but its handler.
barrage() {
    local stat
    while read -r stat 2>/dev/null <"/proc/$clock_pid/stat" && [[ $stat != *") Z "* ]]; do
        kill -"$1" "$clock_pid" 2>/dev/null || break
        sleep 0.002
    done
}

# The save waits for its turn while the test holds the folder's lock (saves
# in one folder take turns): the second signal is sent while the save is
# known to be under way, and again from the moment the turn is given until
# the program has gone.
for second in TERM HUP INT; do
    start_from_terminal
    type_number 143 37 "$minutes"
    exec {lock}<"$work/clock"
    flock -x "$lock"
    kill -TERM "$clock_pid"
    wait_for "the save to wait for its turn" saving
    kill -"$second" "$clock_pid"
    sleep 0.3
    kill -"$second" "$clock_pid"
    sleep 0.3
    saving || fail "SIG$second during the save: the save is no longer waiting"
    grep -qx "Basetime=$minutes" "$ini" && fail "saved while the turn was another's"
    exec {lock}<&-
    barrage "$second"
    ends_saving "SIG$second during the save" "$minutes"
    minutes=$((minutes + 1))
done

echo "endings, edges: passed"
