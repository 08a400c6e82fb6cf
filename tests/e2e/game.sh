#!/usr/bin/env bash
# A short game in the real window: Start by Enter, moves by letter keys and
# the switch button, Pause, Continue, Stop, then closing through the window
# manager, which writes the settings file.
source "$(dirname "$0")/x11.sh"
source "$(dirname "$0")/short_game.sh"

start_x
install_clock "$1" "$work/clock"
start_clock "$work/clock"

play_short_game
close_clock

expected=$'[Default]\nBasetime=20\nAddtime=10\nAddtimeMoves=40\nMovetime=0\nusetime=no'
[ "$(cat "$work/clock/Varnel.ini")" = "$expected" ] || fail "settings file: $(cat "$work/clock/Varnel.ini")"
echo "game: passed"
