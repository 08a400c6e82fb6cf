#!/usr/bin/env bash
# A clock stopped with SIGSTOP in the middle of a game charges the whole
# stall, however long, and times out when its time runs out.
#
#   stall.sh EXECUTABLE STALL_SECONDS GAME_MINUTES
#
# Two clocks run side by side on one display, each a game of GAME_MINUTES
# started with Enter: the reference, never stopped, and the stalled one,
# stopped ten seconds in for STALL_SECONDS. Every picture of White's
# read-out is noted with the moment it first showed. A clock that charged
# the stall in full shows each time the reference showed, a constant offset
# later: the gap between the two starts. So the offset after the stall must
# be the one before it, to within the polling; a stall left uncharged would
# shift it by that much time. Then the time-out must come a whole game after
# the stalled clock's Enter, and as long after the reference's time-out as
# its Enter was after the reference's; and both read-outs then stand at the
# same zero.
source "$(dirname "$0")/x11.sh"

stall_seconds=$2
game_ms=$(($3 * 60 * 1000))

# A stopped clock would hold up the harness's clean-up: it takes no signal
# but SIGKILL until it runs again.
stall_cleanup() {
    local status=$?
    if [ -n "${stalled_pid:-}" ]; then
        kill -CONT "$stalled_pid" 2>/dev/null || true
    fi
    (exit "$status")
    cleanup
}
trap stall_cleanup EXIT

now_ms() {
    date +%s%3N
}

# White's read-out of the clock whose window is WINDOW.
read_out_of() {
    window=$1 read_out white
}

# note_picture NAME WINDOW: notes in the array NAME the moment White's
# read-out of WINDOW first showed what it shows now.
note_picture() {
    local -n seen=$1
    local picture
    picture=$(read_out_of "$2")
    [ -n "${seen["$picture"]:-}" ] || seen["$picture"]=$(now_ms)
}

# watch_until MS: notes the pictures of both clocks until the moment MS,
# those of the stalled one only while it runs.
watch_until() {
    while [ "$(now_ms)" -lt "$1" ]; do
        note_picture reference "$reference_window"
        if [ -z "$stopped" ]; then
            note_picture stalled "$stalled_window"
        fi
        sleep 0.05
    done
}

# offsets SINCE: the offsets of the stalled clock's pictures first shown
# after the moment SINCE that the reference has shown too: how much later
# each showed on the stalled clock, in ms.
offsets() {
    local picture
    for picture in "${!stalled[@]}"; do
        if [ "${stalled["$picture"]}" -gt "$1" ] && [ -n "${reference["$picture"]:-}" ]; then
            echo $((stalled["$picture"] - reference["$picture"]))
        fi
    done
}

# start_game WINDOW: presses Enter there, where Start has the focus; prints when.
start_game() {
    xdotool windowactivate --sync "$1"
    wait_for "the window's focus" is_active "$1"
    now_ms
    press Return
}

has_box() {
    [ -n "$(xdotool search --all --onlyvisible --pid "$1" --name '^Timer$' 2>/dev/null)" ]
}

# Waits for both clocks' time-out boxes, each noted the moment it showed.
wait_for_time_outs() {
    local deadline=$(($(now_ms) + game_ms + 60000))
    reference_out="" stalled_out=""
    until [ -n "$reference_out" ] && [ -n "$stalled_out" ]; do
        [ "$(now_ms)" -lt "$deadline" ] || fail "no time-out within a minute of the game's end"
        [ -z "$reference_out" ] && has_box "$reference_pid" && reference_out=$(now_ms)
        [ -z "$stalled_out" ] && has_box "$stalled_pid" && stalled_out=$(now_ms)
        sleep 0.02
    done
}

start_x 1720x560
for name in reference stalled; do
    install_clock "$1" "$work/$name"
    printf '[Default]\nBasetime=%s\n' "$3" >"$work/$name/Varnel.ini"
done
start_clock "$work/reference"
reference_window=$window reference_pid=$clock_pid
xdotool windowmove --sync "$reference_window" 0 0
start_clock "$work/stalled"
stalled_window=$window stalled_pid=$clock_pid
xdotool windowmove --sync "$stalled_window" 860 0

declare -A reference=() stalled=()
stopped=""
fresh=$(read_out_of "$stalled_window")
[ "$(read_out_of "$reference_window")" = "$fresh" ] || fail "the two clocks do not show the same start time"
reference_start=$(start_game "$reference_window")
stalled_start=$(start_game "$stalled_window")

# Before the stall: the offset of each new picture.
watch_until $((stalled_start + 10000))
stalled["$fresh"]=0 # shown since the window opened, not by a new second
mapfile -t before < <(offsets 0)
[ ${#before[@]} -ge 5 ] || fail "the two clocks showed ${#before[@]} same new times in ten seconds"

kill -STOP "$stalled_pid"
stopped=1
stopped_at=$(now_ms)
watch_until $((stopped_at + stall_seconds * 1000))
frozen=$(read_out_of "$stalled_window")
kill -CONT "$stalled_pid"
stopped=""
echo "stalled for $(($(now_ms) - stopped_at)) ms"

# After the stall: the first picture comes at once, with the catch-up; the
# ones after it are new seconds, each noted the moment it showed.
caught_up=""
for _ in $(seq 200); do
    caught_up=$(read_out_of "$stalled_window")
    [ "$caught_up" != "$frozen" ] && break
    sleep 0.05
done
[ "$caught_up" != "$frozen" ] || fail "the stalled clock did not run again"
stalled["$caught_up"]=0 # shown by the catch-up, not by a new second
after=()
deadline=$(($(now_ms) + 10000))
until [ ${#after[@]} -ge 3 ]; do
    [ "$(now_ms)" -lt "$deadline" ] ||
        fail "after the stall the clock showed no times the reference had shown: ${#after[@]} in ten seconds"
    watch_until $(($(now_ms) + 200))
    mapfile -t after < <(offsets "$stopped_at")
done

# The offsets before and after the stall agree within the polling, with room
# for a loaded machine: the stall's uncharged seconds would be whole ones.
read -r low high < <(printf '%s\n' "${before[@]}" | sort -n | sed -n '1p;$p' | paste -sd ' ')
echo "offsets before the stall: ${before[*]} ms; after: ${after[*]} ms"
for shift in "${after[@]}"; do
    if [ "$shift" -lt $((low - 1000)) ] || [ "$shift" -gt $((high + 1000)) ]; then
        fail "across the stall the clock fell $((shift - (low + high) / 2)) ms behind the reference (negative: ahead)"
    fi
done

# The time-out: a whole game and a tick after Enter, never before.
wait_for_time_outs
since_start=$((stalled_out - stalled_start))
echo "time-out $since_start ms after Enter (the game is $game_ms ms)"
[ "$since_start" -ge "$game_ms" ] || fail "the time-out came before the game's time ran out"
[ "$since_start" -le $((game_ms + 2500)) ] || fail "the time-out came $((since_start - game_ms)) ms late"
gap=$(((stalled_out - reference_out) - (stalled_start - reference_start)))
if [ "$gap" -lt -1000 ] || [ "$gap" -gt 1000 ]; then
    fail "the time-out came $gap ms off the reference's, counted from each Enter"
fi

for pid in "$reference_pid" "$stalled_pid"; do
    box=$(xdotool search --all --onlyvisible --pid "$pid" --name '^Timer$' | head -n 1)
    xdotool windowactivate --sync "$box"
    press Return
done
clock_pid=$reference_pid
wait_for "the boxes to close" box_is_gone
clock_pid=$stalled_pid
wait_for "the boxes to close" box_is_gone
[ "$(read_out_of "$stalled_window")" = "$(read_out_of "$reference_window")" ] ||
    fail "the two clocks do not stand at the same zero"

window=$stalled_window clock_pid=$stalled_pid
xdotool windowactivate --sync "$window"
close_clock
window=$reference_window clock_pid=$reference_pid
xdotool windowactivate --sync "$window"
close_clock
echo "stall of $stall_seconds s: passed"
