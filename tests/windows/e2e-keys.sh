#!/usr/bin/env bash
# Typing on a German keyboard under Wine: a character typed with AltGr
# (AltGr+Q is "@") passes the move, an Alt combination does not.
source "$(dirname "$0")/clock.sh"

setxkbmap -layout de
unpack_clock "$work/clock"
start_clock "$work/clock"

face=$(pixel 4 300)
white_runs() {
    expect_pixel 430 299 "#FFFFFF" "$1"
    expect_pixel 26 299 "$face" "$1"
}
black_runs() {
    expect_pixel 26 299 "#000000" "$1"
    expect_pixel 430 299 "$face" "$1"
}

press Return # Start: White's clock runs, and the switch guard is down
read_out_changes white 1
white_runs "White's clock runs after Start"

press alt+a
keeps_pixel 430 299 "#FFFFFF" "Alt+A does not pass the move"

# Wine passes AltGr on as no modifier at all, as X11 does.
press ISO_Level3_Shift+q
black_runs "AltGr+Q passes the move"

# Windows turns Ctrl+Alt into AltGr and reports AltGr as Ctrl+Alt; Wine does
# that for Ctrl+Alt typed as such.
read_out_changes black 2 # the switch guard's second
press ctrl+alt+q
white_runs "Ctrl+Alt+Q, AltGr+Q as Windows reports it, passes the move"

close_clock
echo "windows keys: passed"
