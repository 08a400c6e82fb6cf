#!/usr/bin/env bash
# The layout follows the real window's size: the clock panels, gauges and
# blocks as seen on the screen at the design size, larger, and maximised.
source "$(dirname "$0")/x11.sh"
source "$(dirname "$0")/layout.sh"

start_x 1920x1080
install_clock "$1" "$work/clock"
start_clock "$work/clock"

read -r width height < <(client_size)
[ "$width $height" = "815 456" ] || fail "the window opened at ${width}x${height}, not 815x456"
check_layout 815 456

xdotool windowsize --sync "$window" 1015 556
check_layout 1015 556

# Openbox maximises a window whose title bar is double-clicked.
read -r ox oy < <(client_origin)
xdotool mousemove --sync $((ox + 300)) $((oy - 8)) click --repeat 2 --delay 80 1
is_maximised() {
    [ "$(client_size | cut -d' ' -f1)" -gt 1800 ]
}
wait_for "the maximised window" is_maximised
read -r width height < <(client_size)
check_layout "$width" "$height"

close_clock
echo "resize: passed at 815x456, 1015x556 and ${width}x${height}"
