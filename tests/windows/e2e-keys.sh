#!/usr/bin/env bash
# Typing on a German keyboard under Wine: a character typed with AltGr
# (AltGr+Q is "@") passes the move, an Alt combination does not.
source "$(dirname "$0")/clock.sh"
source "$windows_tests/../e2e/german_keys.sh"

setxkbmap -layout de
unpack_clock "$work/clock"
start_clock "$work/clock"

type_alt_and_altgr

# Windows turns Ctrl+Alt into AltGr and reports AltGr as Ctrl+Alt; Wine does
# that for Ctrl+Alt typed as such.
read_out_changes black 2 # the switch guard's second
press ctrl+alt+q
white_runs "Ctrl+Alt+Q, AltGr+Q as Windows reports it, passes the move"

close_clock
echo "windows keys: passed"
