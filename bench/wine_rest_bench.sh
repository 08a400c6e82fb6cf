#!/usr/bin/env bash
# What the Windows clock costs under Wine at rest and in a running game: the
# program from the zip, on an X server of its own (Xvfb, with openbox) and in
# a Wine prefix of its own, measured in turn in each round:
#   1. just opened, with Start focused (the window's default button);
#   2. a game running, started by Enter;
#   3. after Stop, the focus on the window itself;
#   4. after Stop, Start focused again from the keyboard (Tab to the first
#      field, Shift+Tab back past the greyed-out buttons to Start).
# Prints the CPU time of the clock's process (all its threads), of the
# prefix's wineserver and of the X server, in ms per 10 s, as medians of the
# rounds with each round's figures; asserts nothing.
#
#   bench/wine_rest_bench.sh [ZIP] [--seconds N] [--settle S] [--rounds R]
#
# Each phase is measured for N seconds (10) from S seconds (2) after it
# began; the mouse rests on the clock face, away from the buttons. ZIP
# defaults to scripts/windows.sh's build/windows/tikora-windows-x86_64.zip.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
zip=$root/build/windows/tikora-windows-x86_64.zip
seconds=10
settle=2
rounds=3
while [ $# -gt 0 ]; do
    case $1 in
    --seconds) seconds=$2 && shift 2 ;;
    --settle) settle=$2 && shift 2 ;;
    --rounds) rounds=$2 && shift 2 ;;
    *) zip=$1 && shift ;;
    esac
done
[ -f "$zip" ] || {
    echo "no $zip: bash scripts/windows.sh" >&2
    exit 2
}

set -- "$zip"
# shellcheck source=../tests/windows/clock.sh
source "$root/tests/windows/clock.sh"

# nanoseconds PID...: the CPU time of the processes' threads (their
# schedstat, finer than the clock ticks of stat), summed.
nanoseconds() {
    local ns=0 pid task
    for pid in "$@"; do
        for task in "/proc/$pid/task/"*; do
            ns=$((ns + $(cut -d ' ' -f 1 "$task/schedstat" 2>/dev/null || echo 0)))
        done
    done
    echo "$ns"
}

# The prefix's wineserver: the one whose environment names this prefix.
prefix_server() {
    local pid
    for pid in $(pgrep -x wineserver64 || true) $(pgrep -x wineserver || true); do
        tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qxF "WINEPREFIX=$WINEPREFIX" &&
            echo "$pid" && return 0
    done
    return 1
}

# The X server of this display: the one listening at its address.
display_server() {
    local pid
    for pid in $(pgrep -x Xvfb); do
        listens_on "$pid" "${DISPLAY#:}" && echo "$pid" && return 0
    done
    return 1
}

# measure PHASE: after $settle seconds, the CPU of the clock, the wineserver
# and the X server over $seconds seconds, as ms per 10 s, appended to the
# phase's file.
measure() {
    local processes=("$clock_pid" "$server_pid" "$x_pid") before=() after=() t0 t1 i
    sleep "$settle"
    for i in 0 1 2; do before[i]=$(nanoseconds "${processes[i]}"); done
    t0=$(date +%s.%N)
    sleep "$seconds"
    for i in 0 1 2; do after[i]=$(nanoseconds "${processes[i]}"); done
    t1=$(date +%s.%N)
    awk -v dt="$(awk -v a="$t0" -v b="$t1" 'BEGIN {print b - a}')" \
        -v c=$((after[0] - before[0])) -v s=$((after[1] - before[1])) -v x=$((after[2] - before[2])) \
        'BEGIN {printf "%.1f %.1f %.1f\n", c / 1e6 * 10 / dt, s / 1e6 * 10 / dt, x / 1e6 * 10 / dt}' \
        >>"$work/$1"
}

# rest_mouse: the pointer on the clock face, over no button.
rest_mouse() {
    local ox oy
    read -r ox oy < <(client_origin)
    xdotool mousemove --sync $((ox + 600)) $((oy + 250))
}

phases=(open game stopped tabbed)
declare -A titles=(
    [open]="just opened, Start focused"
    [game]="a game running"
    [stopped]="after Stop, focus on the window"
    [tabbed]="after Stop, Start focused again"
)

median() {
    cut -d ' ' -f "$2" "$1" | sort -g | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'
}

unpack_clock "$work/clock"
x_pid=$(display_server)
for _ in $(seq "$rounds"); do
    start_clock "$work/clock"
    server_pid=$(prefix_server)
    rest_mouse
    measure open
    press Return
    measure game
    click 270 76 # Stop
    rest_mouse
    measure stopped
    press Tab
    press shift+Tab
    measure tabbed
    close_clock
done

echo "tikora.exe under Wine $("$(wine_loader)" --version), $seconds s per phase from $settle s in," \
    "$rounds rounds; CPU in ms per 10 s, medians (each round's clock figure after)"
for phase in "${phases[@]}"; do
    printf '  %-36s clock %7s  wineserver %6s  Xvfb %6s  | rounds: %s\n' "${titles[$phase]}" \
        "$(median "$work/$phase" 1)" "$(median "$work/$phase" 2)" "$(median "$work/$phase" 3)" \
        "$(cut -d ' ' -f 1 "$work/$phase" | paste -sd ' ')"
done
echo "  at rest / game (clock): just opened $(awk -v a="$(median "$work/open" 1)" \
    -v b="$(median "$work/game" 1)" 'BEGIN {printf "%.2f", a / b}'), after Stop with" \
    "Start focused $(awk -v a="$(median "$work/tabbed" 1)" -v b="$(median "$work/game" 1)" \
        'BEGIN {printf "%.2f", a / b}')"
