#!/usr/bin/env bash
# A game as a blind player hears it from the real Orca, on its default
# settings (key echo on), through a voice that takes as long to say each
# text as espeak-ng at 175 words a minute, with Orca's own queue and its
# stopping of speech at each key; read from what the voice was given and
# when it began and ended, and checked against Orca's debug log:
# - the fields read once each, as Qt's own spin boxes are, without their
#   selection;
# - Start, Pause, Continue and Stop, pressed from the keyboard and with F3,
#   heard first, within 1.5 s of the key;
# - at a move each 1.5 s, with letters, Space, digits and BackSpace, the side
#   now to move heard on every switch before the next key cuts it, and the
#   added time told at the move that grants it;
# - F2 the side to move first, then both times and the moves; Where Am I
#   the window's state and both times; F1 the keys; none of them a switch;
# - Space on the focused Pause button both the switch and the pause, never
#   an empty message; a key while paused or stopped nothing but its echo;
# - the running side warned at 1 minute, 30 and 10 seconds, none at the
#   start of this game, which begins at 1 minute; nothing else between moves;
# - the time-out with the side whose time ran out.
set -euo pipefail

# shellcheck source=x11.sh
source "$(dirname "$0")/x11.sh"
# shellcheck source=orca.sh
source "$(dirname "$0")/orca.sh"
# Qt's own leak on the path of a key event, and the whole stack of each
# allocation, through Qt's frames, so that the suppression sees that path.
here=$(cd "$(dirname "$0")" && pwd)
export LSAN_OPTIONS="suppressions=$here/orca_lsan.supp:print_suppressions=0"
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}fast_unwind_on_malloc=0"

start_x 1280x1024
start_orca
install_clock "$1" "$work/clock"
# A minute each, and a minute more for both after 10 moves.
printf '[Default]\nBasetime=1\nAddtime=1\nAddtimeMoves=10\nUsetime=yes\n' >"$work/clock/Varnel.ini"
start_clock "$work/clock"
expect_said 0 "Tikora frame\\." "the window, once active"
sleep 1 # Orca's reading of the focus within the window

# heard_soon MARK KEY_TIME LINE WORDS WHAT: the utterance LINE after MARK
# began within 1.5 s of the key pressed at KEY_TIME (now's seconds), and
# its first words WORDS were said before anything cut it.
heard_soon() {
    local n began heard
    expect_said "$1" "$3" "$5"
    n=$(first_said "$1" 1000000 "$3")
    began=$(seconds_of "$(said_line "$n" | cut -f1)")
    heard=$(heard_at "$n" "$4")
    [ -n "$heard" ] || fail "$5: \"$4\" was cut: $(said_since "$1" | tr '\n' '|')"
    awk -v b="$began" -v k="$2" 'BEGIN {exit !(b - k <= 1.5)}' ||
        fail "$5: \"$3\" began $(awk -v b="$began" -v k="$2" 'BEGIN {print b - k}') s after the key"
    awk -v b="$began" -v h="$heard" -v k="$2" -v w="$5" \
        'BEGIN {printf "%s: began %.2f s after the key, its first words heard by %.2f s\n", w, b - k, h - k}'
}

# press_heard KEY LINE WORDS WHAT: presses KEY, then heard_soon.
press_heard() {
    local at key
    at=$(mark)
    key=$(now)
    press "$1"
    heard_soon "$at" "$key" "$2" "$3" "$4"
}

# tab_to BUTTON: presses Tab until Orca says the focus is on BUTTON.
tab_to() {
    local at
    for _ in $(seq 12); do
        at=$(mark)
        press Tab
        for _ in $(seq 10); do
            said_since "$at" | grep -qx "$1 push button\\." && return 0
            sleep 0.2
        done
    done
    fail "Tab never reached $1: $(said_since 0 | tail -n 20 | tr '\n' '|')"
}

# only_echoed MARK WHAT: since MARK Orca said nothing but the echo of keys,
# each of which ends in a space.
only_echoed() {
    sleep 2
    said_since "$1" | grep -v ' $' && fail "$2: Orca said more than the key: $(said_since "$1" | tr '\n' '|')"
    return 0
}

# The fields before the game, from Start: each read with its caption, its
# number and its role once, as Qt's own spin boxes are; nothing said of the
# selection that Tab makes on entering a field or of its end on leaving it;
# the caption once at Where Am I.
fields=$(mark)
at=$(mark)
press Tab
expect_said "$at" "Start Time \\(mn\\) 1 spin button\\." "entering the start time"
at=$(mark)
press KP_Enter
expect_said "$at" "spin button Start Time \\(mn\\) 1\\." "Where Am I on the start time"
at=$(mark)
press Tab
expect_said "$at" "Per move \\(s\\) 0 spin button\\." "leaving it for the increment"
at=$(mark)
press shift+Tab
expect_said "$at" "Start Time \\(mn\\) 1 spin button\\." "back to the start time"
at=$(mark)
press shift+Tab
expect_said "$at" "Start push button\\." "back to Start"
sleep 1 # anything said late of the last field
said_since "$fields" | grep -i "selected" &&
    fail "Orca spoke of a field's selection: $(said_since "$fields" | tr '\n' '|')"
said_since "$fields" | grep -E "(Start Time|Per move).*(Start Time|Per move)" &&
    fail "Orca read a caption twice: $(said_since "$fields" | tr '\n' '|')"

# Start from the keyboard: the change first, then the window the focus
# moves to, with its state and both times.
at=$(mark)
press_heard Return "Started, White to move\\." "Started" "Start"
expect_said "$at" "Tikora, any key hands the move to Black frame\\." "the focus on the window after Start"
expect_said "$at" "White (1 minute|59 seconds), Black 1 minute\\." "the window's description after Start"

# Blitz: a switch every 1.5 s, the keys a player would use. Each side's name
# is heard before the next key, which makes Orca stop its speech, cuts it.
# The 20th switch completes the 10th move, which grants the added time.
sleep 2.5 # what the Start said to its end
keys=(a space 1 BackSpace b 2 space c 3 BackSpace d 4 space e 5 BackSpace f 6 space g)
marks=() pressed=()
first=$(now)
for i in "${!keys[@]}"; do
    wait_s=$(awk -v f="$first" -v i="$i" -v n="$(now)" 'BEGIN {d = f + 1.5 * i - n; print (d > 0 ? d : 0)}')
    sleep "$wait_s"
    marks+=("$(mark)")
    pressed+=("$(now)")
    press "${keys[i]}"
done
sleep 4 # the last switch's message to its end
marks+=("$(mark)" "$(mark)")
for i in "${!keys[@]}"; do
    side=$([ $((i % 2)) = 0 ] && echo Black || echo White)
    line="$side to move\\."
    [ "$i" = 19 ] && line="White to move, both clocks get 1 minute\\."
    n=$(first_said "${marks[i]}" "${marks[i + 2]}" "$line")
    [ -n "$n" ] || fail "switch $((i + 1)) (${keys[i]}): \"$line\" never began: $(said_since "${marks[i]}" | head -n 4 | tr '\n' '|')"
    heard=$(heard_at "$n" "$side")
    [ -n "$heard" ] || fail "switch $((i + 1)) (${keys[i]}): the side was cut: $(said_since "${marks[i]}" | head -n 4 | tr '\n' '|')"
    echo "switch $((i + 1)) (${keys[i]}): $side heard $(awk -v h="$heard" -v k="${pressed[i]}" 'BEGIN {printf "%.2f", h - k}') s after the key"
done
n=$(first_said "${marks[19]}" 1000000 "White to move, both clocks get 1 minute\\.")
[ -n "$(heard_at "$n" "White to move, both clocks get 1 minute")" ] ||
    fail "the added time was cut: $(said_since "${marks[19]}" | tr '\n' '|')"
said_since "${marks[0]}" | grep -E "left\\.$" &&
    fail "a low-time warning at the start of a game that begins at 1 minute"

# F2: the side first, then both times and the moves; no switch.
at=$(mark)
press F2
expect_said "$at" "White to move, White 1 minute [0-9]+ seconds?, Black 1 minute [0-9]+ seconds?, 10 moves\\." "F2"
sleep 5
said_since "$at" | grep -q "^Black to move" && fail "F2 handed the move over"

# Where Am I: the window's state and both times, and nothing of the keys.
at=$(mark)
press KP_Enter
expect_said "$at" "Tikora, any key hands the move to Black frame White 1 minute [0-9]+ seconds?, Black 1 minute [0-9]+ seconds?\\." \
    "Where Am I on the window"

# F1: the keys, on demand.
sleep 4
press_heard F1 "While a clock runs, every key that types a character.*F3 pauses and continues.*Shift\\+Tab goes to the buttons\\." \
    "While a clock runs" "F1"

# Shift+Tab from the window reaches Pause at once. Space there hands the
# move over and pauses: both said, neither empty, the focus on the window
# after them; a key while paused then says nothing but its echo.
at=$(mark)
press shift+Tab
expect_said "$at" "Pause push button\\." "Shift+Tab from the window"
sleep 1
at=$(mark)
press_heard space "Black to move\\." "Black" "Space on Pause, its switch"
expect_said "$at" "Paused\\." "Space on Pause, its pause"
expect_said "$at" "Tikora, paused frame\\." "the focus on the window once paused"
expect_said "$at" "White [0-9 a-z]+, Black [0-9 a-z]+\\." "the window's description once paused"
said_since "$at" | grep -Ex "(notification)?\\.?" && fail "an empty message: $(said_since "$at" | tr '\n' '|')"
sleep 2
at=$(mark)
press x
only_echoed "$at" "a key while paused"

# F3 continues and pauses from wherever the focus is.
press_heard F3 "Continued, Black to move\\." "Continued" "F3 to continue"
sleep 3
press_heard F3 "Paused\\." "Paused" "F3 to pause"
sleep 2
tab_to Continue
at=$(mark)
press_heard Return "Continued, Black to move\\." "Continued" "Continue"
expect_said "$at" "Tikora, any key hands the move to White frame\\." "the focus on the window once continued"
expect_said "$at" "White [0-9 a-z]+, Black [0-9 a-z]+\\." "the window's description once continued"

# Black's clock runs with a minute and some seconds: nothing but the
# warnings, each once, as it falls to 1 minute, 30 and 10 seconds.
at=$(mark)
expect_said "$at" "Black, 1 minute left\\." "the warning at 1 minute" 60
expect_said "$at" "Black, 30 seconds left\\." "the warning at 30 seconds" 40
expect_said "$at" "Black, 10 seconds left\\." "the warning at 10 seconds" 30
[ "$(said_since "$at" | wc -l)" = 3 ] || fail "more than the warnings while Black's clock ran: $(said_since "$at" | tr '\n' '|')"

# Black's time runs out after the player asked Orca where they are: the side
# is spoken even though the last key was Orca's own command. The question is
# asked some seconds before the end and its answer heard first, so that the
# box comes while Orca is idle, whatever the machine's load.
sleep 1
at=$(mark)
press KP_Enter
expect_said "$at" "Tikora, .*frame White .*" "Where Am I before the time-out"
expect_said "$at" "alert Timer\\." "the time-out box"
expect_said "$at" ".*OK push button\\." "the time-out box's button"
alert=$(said_since "$at" | sed -n '/^alert Timer\.$/,$p' | head -n 4)
grep -qF "Black's time ran out." <<<"$alert" || fail "the time-out did not say whose time: $alert"
grep -qF "Time's Out !" <<<"$alert" || fail "the time-out box's text was not read: $alert"
grep -qF "OK push button." <<<"$alert" || fail "OK was not read: $alert"

# While a screen reader listens to the keyboard, Qt holds each key event
# until the reader says whether it takes the key, and a held event whose
# widget is gone by then is never freed (a leak of Qt's, which the sanitizer
# build reports). So the key that closes the box, and the one that closes the
# window, are let go only once what they closed is gone.
xdotool keydown Return # OK
wait_for "the box to go" box_is_gone
xdotool keyup Return

# A new game from Start, which has the focus again, and Stop; a key once
# stopped says nothing but its echo.
sleep 2
press_heard Return "Started, White to move\\." "Started" "a new Start"
sleep 3
tab_to Stop
press_heard Return "Stopped\\." "Stopped" "Stop"
sleep 2
at=$(mark)
press y
only_echoed "$at" "a key once stopped"

stop_orca
cuts_are_orcas
wait_for "the window's focus" is_active "$window"
for _ in 1 2 3; do # openbox may drop a close key now and then, as close_clock says
    xdotool keydown --clearmodifiers alt+F4
    for _ in $(seq 250); do
        kill -0 "$clock_pid" 2>/dev/null || break
        sleep 0.02
    done
    xdotool keyup alt+F4
    kill -0 "$clock_pid" 2>/dev/null || break
done
wait "$clock_pid" || fail "the clock ended with status $?: $(cat "$work/clock.log")"
echo "orca speech: passed"
