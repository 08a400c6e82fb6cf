#!/usr/bin/env bash
# A one-minute game as a blind player hears it from the real Orca, read from
# what Orca speaks (its debug log): the fields read once each, as Qt's own
# spin boxes are, without their selection; the start, each switch naming the
# side now to move, both times at F2 and at Orca's Where Am I without handing
# the move over, nothing between moves, Pause, Continue, Stop and a new Start,
# and the time-out with the side whose time ran out after an Orca command.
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
printf '[Default]\nBasetime=1\n' >"$work/clock/Varnel.ini"
start_clock "$work/clock"
expect_said 0 "Tikora frame\\." "the window, once active"
sleep 1 # Orca's reading of the focus within the window

# latency KEY_UTTERANCE LINE SINCE: seconds from Orca's echo of the key to
# the utterance LINE, both after SINCE; printed, never asserted.
latency() {
    local key said
    key=$(spoken | tail -n "+$(($3 + 1))" | awk -F '\t' -v k="$1" '$2 == k {print $1; exit}')
    said=$(spoken | tail -n "+$(($3 + 1))" | awk -F '\t' -v l="^($2)\$" '$2 ~ l {print $1; exit}')
    [ -n "$key" ] && [ -n "$said" ] || return 0
    awk -v a="$(seconds_of "$key")" -v b="$(seconds_of "$said")" \
        '{} END {printf "%.3f", b - a}' </dev/null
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

at=$(mark)
press Return
expect_said "$at" "Started, White to move\\." "Start"
expect_said "$at" "Tikora, any key hands the move to Black frame\\." "the focus on the window"

# Between moves nothing is spoken: no gauge (1 % every 0.6 s of this game),
# no read-out, for longer than Orca's 10 s between progress bar updates.
sleep 2
at=$(mark)
sleep 12
[ -z "$(said_since "$at")" ] || fail "Orca spoke while White's clock ran: $(said_since "$at" | tr '\n' '|')"

at=$(mark)
press a
expect_said "$at" "Black to move\\." "the switch to Black"
echo "switch spoken $(latency "a " "Black to move\\." "$at") s after the key's echo"

# Both times, current to the second, as often as asked; no switch.
times='White ([0-9]+) seconds, Black ([0-9]+) seconds\.'
at=$(mark)
press F2
expect_said "$at" "$times" "both times at F2"
first=$(said_since "$at" | grep -Ex -- "$times")
sleep 2.5
at=$(mark)
press F2
expect_said "$at" "$times" "both times at F2 again"
second=$(said_since "$at" | grep -Ex -- "$times")
white_of() { sed -E "s/$times/\\1/" <<<"$1"; }
black_of() { sed -E "s/$times/\\2/" <<<"$1"; }
[ "$(white_of "$first")" = "$(white_of "$second")" ] || fail "White's time moved: $first, then $second"
[ "$(black_of "$second")" -lt "$(black_of "$first")" ] || fail "Black's time stood: $first, then $second"
said_since "$at" | grep -q "to move" && fail "F2 handed the move over"

at=$(mark)
press KP_Enter # Where Am I
expect_said "$at" "Tikora, any key hands the move to White frame White [0-9]+ seconds, Black [0-9]+ seconds\\. .*F2 says both times\\..*" \
    "Where Am I on the window"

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

# Pause, Continue, Stop and Start from the keyboard, as a blind player
# presses them.
tab_to Pause
at=$(mark)
press Return
expect_said "$at" "Paused\\." "Pause"
tab_to Continue
at=$(mark)
press Return
expect_said "$at" "Continued, Black to move\\." "Continue"
tab_to Stop
at=$(mark)
press Return
expect_said "$at" "Stopped\\." "Stop"
tab_to Start
at=$(mark)
press Return
expect_said "$at" "Started, White to move\\." "a new Start"

# White's minute runs out after the player asked Orca where they are: the
# side is spoken even though the last key was Orca's own command. The last
# question is asked some seconds before the end and its answer heard first,
# so that the box comes while Orca is idle, whatever the machine's load; a
# box that comes while Orca is still busy answering is one Orca may pass over.
at=$(mark)
for _ in $(seq 45); do
    asked=$(mark)
    press KP_Enter
    expect_said "$asked" "Tikora, .*frame White .*" "Where Am I before the time-out"
    said_since "$asked" | grep -Eq "frame White [0-6] seconds?," && break
    sleep 2
done
expect_said "$at" "alert Timer\\." "the time-out box"
alert=$(said_since "$at" | sed -n '/^alert Timer\.$/,$p' | head -n 4)
grep -qF "White's time ran out." <<<"$alert" || fail "the time-out did not say whose time: $alert"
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
stop_orca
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
