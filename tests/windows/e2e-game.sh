#!/usr/bin/env bash
# The Windows program from the zip under Wine: the window opens in its design
# state, a short game is played by keys and clicks, and the close writes the
# settings file beside the executable.
source "$(dirname "$0")/clock.sh"

unpack_clock "$work/clock"
start_clock "$work/clock"

read -r width height < <(xwininfo -id "$window" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w, h}')
[ "$width $height" = "815 456" ] || fail "the client area is ${width}x$height, not 815x456"

face=$(pixel 4 300)
white_block() { expect_pixel 430 299 "#FFFFFF" "$1"; }
black_block() { expect_pixel 26 299 "#000000" "$1"; }
no_white_block() { expect_pixel 430 299 "$face" "$1"; }
no_black_block() { expect_pixel 26 299 "$face" "$1"; }

white_block "White's block at start-up"
no_black_block "no black block at start-up"
[ ! -e "$work/clock/Varnel.ini" ] || fail "a settings file exists before the first close"

press Return # Start has the focus
sleep 1.2
press a
sleep 0.3
black_block "Black's clock runs after White's key"
no_white_block "White's block hidden while Black runs"

sleep 1
click 80 76 # the switch button
sleep 0.3
white_block "White's clock runs after the switch button"

sleep 1      # the switch guard's second
click 382 76 # Pause
press b      # a key while paused passes the move but nothing is shown
sleep 0.3
white_block "nothing repaints while paused"
click 462 76 # Continue
sleep 0.3
black_block "the move made during the pause shows after Continue"

click 270 76 # Stop
close_clock

expected=$'[Default]\nBasetime=20\nAddtime=10\nAddtimeMoves=40\nMovetime=0\nusetime=no'
[ "$(settings_text "$work/clock")" = "$expected" ] ||
    fail "settings file: $(cat -A "$work/clock/Varnel.ini")"
echo "windows game: passed"
