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

press Return # Start: White's clock runs
sleep 1.2    # past the switch guard
white_runs "White's clock runs after Start"

press alt+a
sleep 0.3
white_runs "Alt+A does not pass the move"

# Wine passes AltGr on as no modifier at all, as X11 does.
press ISO_Level3_Shift+q
sleep 0.3
black_runs "AltGr+Q passes the move"

# Windows turns Ctrl+Alt into AltGr and reports AltGr as Ctrl+Alt; Wine does
# that for Ctrl+Alt typed as such.
sleep 1.2
press ctrl+alt+q
sleep 0.3
white_runs "Ctrl+Alt+Q, AltGr+Q as Windows reports it, passes the move"

close_clock
echo "windows keys: passed"
