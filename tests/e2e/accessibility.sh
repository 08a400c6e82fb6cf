#!/usr/bin/env bash
# The real clock as a screen reader hears it, over the real accessibility bus:
# a private session bus, on which the accessibility bus is started on demand,
# a screen reader's switch turned on, and the tree and its events read with
# pyatspi as Orca reads them. The fields and the clocks are named, the running
# side is told, the gauges' values move during a game without announcing it,
# the focus that rests on the window says what the keys do and both times,
# and the time-out
# box is an alert that names who ran out. What Orca itself speaks is
# orca_speech.sh's test.
set -euo pipefail

# shellcheck source=x11.sh
source "$(dirname "$0")/x11.sh"
here=$(cd "$(dirname "$0")" && pwd)
# pyatspi is Debian's, for Debian's interpreter.
python=/usr/bin/python3

# tree: the clock's accessibility tree, one object a line (see atspi_tree.py).
tree() {
    "$python" "$here/atspi_tree.py" "$clock_pid"
}

# node ROLE NAME: the line of the first object of ROLE named exactly NAME.
node() {
    tree | awk -F '\t' -v role="$1" -v name="$2" '$2 == role && $3 == name {print; exit}'
}

# expect_node ROLE NAME FIELD WANT WHAT: waits up to 20 seconds for that
# object's FIELD (4 description, 5 value, 6 states) to match the regular
# expression WANT.
expect_node() {
    local role=$1 name=$2 field=$3 want=$4 what=$5 line=""
    for _ in $(seq 40); do
        line=$(node "$role" "$name")
        [ -n "$line" ] && [[ $(cut -f "$field" <<<"$line") =~ $want ]] && return 0
        sleep 0.5
    done
    fail "$what: $role \"$name\" is \"$line\", wanted field $field to match \"$want\""
}

# expect_named ROLE NAME_PATTERN WHAT: waits up to 20 seconds for an object
# of ROLE whose whole name matches the regular expression NAME_PATTERN.
expect_named() {
    local role=$1 pattern=$2 what=$3
    for _ in $(seq 40); do
        [ -n "$(tree | awk -F '\t' -v role="$role" -v p="^($pattern)\$" '$2 == role && $3 ~ p')" ] && return 0
        sleep 0.5
    done
    fail "$what: no $role named like \"$pattern\"; there are: $(tree | awk -F '\t' -v role="$role" '$2 == role {printf "\"%s\" ", $3}')"
}

# focused: the role and name of each object in the focused state, one a
# line. Besides the focused control, Qt calls a control focused whose focus
# proxy has the focus (the time-out box's button row with its OK button).
focused() {
    tree | awk -F '\t' '$6 ~ /(^|,)focused(,|$)/ {print $2 ": " $3}'
}

# expect_focus "ROLE: NAME" WHAT: waits up to 20 seconds for the focus to be there.
expect_focus() {
    local now=""
    for _ in $(seq 40); do
        now=$(focused)
        grep -Fxq -- "$1" <<<"$now" && return 0
        sleep 0.5
    done
    fail "$2: the focus is on \"$now\", not \"$1\""
}

# heard TYPE ROLE NAME: the events heard of that kind from that object.
heard() {
    awk -F '\t' -v type="$1" -v role="$2" -v name="$3" \
        '$1 == type && $2 == role && $3 == name' "$work/events.log"
}

# The X server first, then the session bus, so that the accessibility bus it
# starts binds its socket in the test's runtime folder and marks the test's
# root window, and the screen reader's switch lands in the test's dconf:
# never the desktop's, if any. Both end with the test.
start_x 1280x1024
start_session_bus
switch_screen_reader_on

install_clock "$1" "$work/clock"
printf '[Default]\nBasetime=1\n' >"$work/clock/Varnel.ini"
start_clock "$work/clock"
on_the_bus() {
    [ -n "$(tree)" ]
}
wait_for "the clock on the accessibility bus" on_the_bus

"$python" "$here/atspi_events.py" "$clock_pid" >"$work/events.log" 2>&1 &
wait_for "the event listener" grep -q '^listening' "$work/events.log"

# Fields named by their captions, with their values and ranges, each read as
# one object: the arrows the style draws are no objects of their own.
expect_node "spin button" "Start Time (mn)" 5 '^1\.0 of 1\.0\.\.600\.0$' "the start time"
expect_node "spin button" "Per move (s)" 5 '^0\.0 of 0\.0\.\.300\.0$' "the increment"
expect_node "spin button" "Added time (mn)" 5 '^10\.0 of 0\.0\.\.300\.0$' "the added time"
expect_node "spin button" "After (moves)" 5 '^40\.0 of 10\.0\.\.100\.0$' "the move count"
for field in "Start Time (mn)" "Per move (s)" "Added time (mn)" "After (moves)"; do
    at=$(node "spin button" "$field" | cut -f1)
    [ "$(tree | awk -F '\t' -v at="$at" 'index($1, at ".") == 1' | wc -l)" -eq 0 ] ||
        fail "\"$field\" has parts of its own to read"
done
# The second row's fields stand in their group.
group=$(node panel "After X moves" | cut -f1)
for field in "Added time (mn)" "After (moves)"; do
    [[ $(node "spin button" "$field" | cut -f1) == "$group".* ]] ||
        fail "\"$field\" is at $(node "spin button" "$field" | cut -f1), outside its group at $group"
done

# Whose each clock is, its time, and the side to move.
expect_node label "White, 00:01:00 left" 6 showing "White's read-out"
expect_node label "Black, 00:01:00 left" 6 showing "Black's read-out"
expect_node panel "White, 00:01:00 left, to move" 6 showing "White's panel before Start"
expect_node panel "Black, 00:01:00 left" 6 showing "Black's panel before Start"
expect_node "progress bar" "White's time used" 5 '^0\.0 of 0\.0\.\.100\.0$' "White's gauge"
expect_node "progress bar" "Black's time used" 5 '^0\.0 of 0\.0\.\.100\.0$' "Black's gauge"
expect_focus "push button: Start" "Start has the focus at start-up"

press Return # Start disables itself: the focus rests on the window
expect_focus "frame: Tikora, any key hands the move to Black" "the window, focused after Start"
expect_node frame "Tikora, any key hands the move to Black" 4 '^White [0-9 a-z]+, Black 1 minute$' \
    "the window's description, both times alone"
expect_named panel "White, 00:00:[0-5][0-9] left, running" "White's panel once its clock runs"
# The gauge moves on while White's clock runs: a twentieth of a minute is 5 %.
expect_node "progress bar" "White's time used" 5 '^([5-9]|[1-9][0-9])\.0 of' "White's gauge during the game"
expect_node "progress bar" "Black's time used" 5 '^0\.0 of' "Black's gauge while White's clock runs"
[ -z "$(heard object:property-change:accessible-value "progress bar" "White's time used")" ] ||
    fail "White's gauge announced its value while the clock ran, which a screen reader speaks"
[ -z "$(awk -F '\t' '$1 == "object:property-change:accessible-name" && $3 ~ /^White, /' "$work/events.log")" ] ||
    fail "White's read-out announced its new names while the clock ran"
[ -n "$(heard object:state-changed:focused frame "Tikora, any key hands the move to Black")" ] ||
    fail "the focus on the window was not heard with what the keys do"

press a # any key hands the move over
expect_focus "frame: Tikora, any key hands the move to White" "the window after Black's turn began"
expect_named panel "Black, 00:0[01]:[0-5][0-9] left, running" "Black's panel once its clock runs"
expect_named panel "White, 00:00:[0-5][0-9] left" "White's panel once Black's clock runs"
white_used=$(node "progress bar" "White's time used" | cut -f5)

# Black's minute runs out: the box is an alert that says whose time is out.
alert=""
for _ in $(seq 180); do
    alert=$(tree | awk -F '\t' '$2 == "alert"') && [ -n "$alert" ] && break
    sleep 0.5
done
[ -n "$alert" ] || fail "no alert within 90 seconds"
[ "$(cut -f3 <<<"$alert")" = Timer ] || fail "the alert is named \"$(cut -f3 <<<"$alert")\", not Timer"
expect_named label "Time's Out !" "the alert's text"
expect_named label "Black's time ran out\\." "the alert's label that says whose time"
expect_focus "push button: OK" "the alert's OK button has the focus"
expect_node "progress bar" "Black's time used" 5 '^100\.0 of' "Black's gauge at the time-out"
[ "$(node "progress bar" "White's time used" | cut -f5)" = "$white_used" ] ||
    fail "White's gauge moved while Black's clock ran"

press Return # OK
alert_is_gone() {
    ! tree | cut -f2 | grep -x alert >/dev/null # reads it all: no early exit under pipefail
}
wait_for "the alert to go" alert_is_gone
close_clock
echo "accessibility: passed"
