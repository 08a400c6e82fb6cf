#!/usr/bin/env bash
# The Windows program from the zip under Wine: the window opens in its design
# state, a short game is played by keys and clicks, and the close writes the
# settings file beside the executable.
source "$(dirname "$0")/clock.sh"
source "$windows_tests/../e2e/short_game.sh"

unpack_clock "$work/clock"
start_clock "$work/clock"

read -r width height < <(xwininfo -id "$window" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w, h}')
[ "$width $height" = "815 456" ] || fail "the client area is ${width}x$height, not 815x456"

[ ! -e "$work/clock/Varnel.ini" ] || fail "a settings file exists before the first close"
play_short_game
close_clock

expected=$'[Default]\nBasetime=20\nAddtime=10\nAddtimeMoves=40\nMovetime=0\nusetime=no'
[ "$(settings_text "$work/clock")" = "$expected" ] ||
    fail "settings file: $(cat -A "$work/clock/Varnel.ini")"
echo "windows game: passed"
