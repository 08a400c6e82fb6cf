#!/usr/bin/env bash
# A short game in the real window: Start by Enter, moves by letter keys and
# the switch button, Pause, Continue, Stop, then closing through the window
# manager, which writes the settings file.
source "$(dirname "$0")/x11.sh"

start_x
install_clock "$1" "$work/clock"
start_clock "$work/clock"

face=$(pixel 4 300)
white_block() { expect_pixel 430 299 "#FFFFFF" "$1"; }
black_block() { expect_pixel 26 299 "#000000" "$1"; }
no_white_block() { expect_pixel 430 299 "$face" "$1"; }
no_black_block() { expect_pixel 26 299 "$face" "$1"; }

white_block "White's block at start-up"
no_black_block "no black block at start-up"

press Return # Start has the focus
read_out_changes white 1
press a
black_block "Black's clock runs after White's key"
no_white_block "White's block hidden while Black runs"

read_out_changes black 2 # the switch guard's second
click 80 76              # the switch button
white_block "White's clock runs after the switch button"

read_out_changes white 2
click 382 76 # Pause
press b      # a key while paused passes the move but nothing is shown
keeps_pixel 430 299 "#FFFFFF" "nothing repaints while paused"
click 462 76 # Continue
black_block "the move made during the pause shows after Continue"

click 270 76 # Stop
close_clock

expected=$'[Default]\nBasetime=20\nAddtime=10\nAddtimeMoves=40\nMovetime=0\nusetime=no'
[ "$(cat "$work/clock/Varnel.ini")" = "$expected" ] || fail "settings file: $(cat "$work/clock/Varnel.ini")"
echo "game: passed"
