#!/usr/bin/env bash
# Typing on a German keyboard in the real window: a character typed with
# AltGr passes the move; Alt and Ctrl+Alt combinations, which X11 reports
# with the key's own character, do not.
source "$(dirname "$0")/x11.sh"
source "$(dirname "$0")/german_keys.sh"

start_x
setxkbmap -layout de
install_clock "$1" "$work/clock"
start_clock "$work/clock"

type_alt_and_altgr
read_out_changes black 2 # the switch guard's second
for keys in ctrl+alt+1 ctrl+alt+q; do
    press "$keys"
    keeps_pixel 26 299 "#000000" "$keys does not pass the move"
done

close_clock
echo "keys: passed"
