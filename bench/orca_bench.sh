#!/usr/bin/env bash
# What the running clock costs while the real Orca listens: a game started in
# the clock's window against the floor, a bare Qt window whose one label
# changes once a second, each in a fresh process of window_bench under an X
# server of its own (Xvfb), first with no screen reader, then with Orca and
# its speech server running in a session of the benchmark's own (see
# tests/e2e/orca.sh). Prints CPU time per 30 s and voluntary context switches
# per second over all the process's threads, medians of the rounds, and the
# ratios of the same run; asserts nothing.
#
#   bench/orca_bench.sh [WINDOW_BENCH] [--seconds N] [--settle S] [--rounds R]
#
# A game is measured from S seconds (5) after its Start for N (30), while
# its clock runs, read from /proc; the child's own figures, from Start on and
# so with what a screen reader asks when the focus moves at Start, follow.
# WINDOW_BENCH defaults to the bench preset's build/bench/bench/window_bench.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bench=$root/build/bench/bench/window_bench
seconds=30
settle=5
rounds=3
while [ $# -gt 0 ]; do
    case $1 in
    --seconds) seconds=$2 && shift 2 ;;
    --rounds) rounds=$2 && shift 2 ;;
    --settle) settle=$2 && shift 2 ;;
    *) bench=$1 && shift ;;
    esac
done
[ -x "$bench" ] || {
    echo "no $bench: cmake --preset bench && cmake --build --preset bench" >&2
    exit 2
}

# shellcheck source=../tests/e2e/x11.sh
source "$root/tests/e2e/x11.sh"
# shellcheck source=../tests/e2e/orca.sh
source "$root/tests/e2e/orca.sh"

# sample PID: the CPU time of the process's threads in nanoseconds (their
# schedstat, finer than the clock ticks of stat) and their voluntary context
# switches, as "NANOSECONDS SWITCHES".
sample() {
    local ns=0 switches=0 task
    for task in "/proc/$1/task/"*; do
        ns=$((ns + $(cut -d ' ' -f 1 "$task/schedstat" 2>/dev/null || echo 0)))
        switches=$((switches + $(awk '/^voluntary_ctxt_switches:/ {print $2}' "$task/status" 2>/dev/null || echo 0)))
    done
    echo "$ns $switches"
}

# run KIND: one child, as "CPU_MS_PER_30_S SWITCHES_PER_S" twice: while its
# game runs, from $settle seconds after Start for $seconds, sampled from
# /proc; then the child's own figures from Start on, the start included.
run() {
    local out=$work/child.out ns0 cs0 ns1 cs1 t0 t1
    : >"$out"
    QT_QPA_PLATFORM=xcb "$bench" --child "$1" --seconds $((settle + seconds + 2)) \
        >"$out" 2>>"$work/bench-children.log" &
    local pid=$!
    wait_for "the first frame of $1" grep -q '^frame' "$out"
    sleep $((1 + settle)) # the child starts its game a second after its first frame
    read -r ns0 cs0 < <(sample "$pid")
    t0=$(date +%s.%N)
    sleep "$seconds"
    read -r ns1 cs1 < <(sample "$pid")
    t1=$(date +%s.%N)
    wait "$pid"
    awk -v dt="$(awk -v a="$t0" -v b="$t1" 'BEGIN {print b - a}')" \
        -v dns=$((ns1 - ns0)) -v dcs=$((cs1 - cs0)) \
        '/^run / {
             for (i = 2; i <= NF; i++) { split($i, kv, "="); f[kv[1]] = kv[2] }
             printf "%.1f %.2f %.1f %.2f\n", dns / 1e6 * 30 / dt, dcs / dt,
                 f["cpu_ns"] / f["wall_ns"] * 30000, f["wakeups"] / f["wall_ns"] * 1e9
         }' "$out"
}

# median FILE COLUMN
median() {
    cut -d ' ' -f "$2" "$1" | sort -g | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'
}

# figures TITLE FILE...: the median of each column of the files, and ratios.
line() {
    printf '  %-30s %8s ms per 30 s %8s switches/s  | from Start: %8s ms per 30 s %8s switches/s\n' \
        "$1" "$(median "$2" 1)" "$(median "$2" 2)" "$(median "$2" 3)" "$(median "$2" 4)"
}

ratio() {
    awk -v a="$(median "$1" "$3")" -v b="$(median "$2" "$3")" 'BEGIN {printf "%.2f", a / b}'
}

# phase TITLE: the rounds, the two windows taken in turn, and their figures.
phase() {
    local kind
    : >"$work/window" && : >"$work/floor-1hz"
    for _ in $(seq "$rounds"); do
        for kind in window floor-1hz; do
            run "$kind" >>"$work/$kind"
        done
    done
    echo "$1"
    line "running game (TForm1)" "$work/window"
    line "bare label, changed each 1 s" "$work/floor-1hz"
    echo "  game / label: CPU $(ratio "$work/window" "$work/floor-1hz" 1)," \
        "context switches $(ratio "$work/window" "$work/floor-1hz" 2);" \
        "from Start: CPU $(ratio "$work/window" "$work/floor-1hz" 3)," \
        "context switches $(ratio "$work/window" "$work/floor-1hz" 4)"
    echo "  rounds (game): $(tr '\n' ';' <"$work/window")"
    echo "  rounds (label): $(tr '\n' ';' <"$work/floor-1hz")"
}

start_x 1280x1024
own_home
unset DBUS_SESSION_BUS_ADDRESS
echo "window_bench children, $seconds s each from $settle s after Start, $rounds rounds in turn, under Xvfb"
phase "without a screen reader (no session bus, no accessibility bus)"
start_orca
phase "with Orca $(orca --version | head -n 1) listening (a voice as slow as espeak-ng, speech to a file)"
