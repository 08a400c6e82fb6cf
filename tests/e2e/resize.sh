#!/usr/bin/env bash
# The layout follows the real window's size: the clock panels, gauges and
# blocks as seen on the screen at the design size, larger, and maximised.
source "$(dirname "$0")/x11.sh"

start_x 1920x1080
install_clock "$1" "$work/clock"
start_clock "$work/clock"

client_size() {
    xwininfo -id "$window" | awk '/^  Width:/ {w=$2} /^  Height:/ {h=$2} END {print w, h}'
}

# check_layout W H: White's block is shown where the layout puts it for a
# client area of W x H, Black's is hidden, and the white panel's gauge frame
# stands 8 pixels inside its panel.
check_layout() {
    local w=$1 h=$2
    local clock=$(((w - 24) / 2)) panel_height=$((h - 207))
    local white_left=$((w + 8 - clock - 16)) half=$(((panel_height - 110) / 2))
    local block_y=$((96 + 104 + half + half / 2))
    expect_pixel $((white_left + 8 + clock / 2)) "$block_y" "#FFFFFF" "White's block at ${w}x${h}"
    expect_pixel $((8 + 8 + clock / 2)) "$block_y" "$face" "no black block at ${w}x${h}"
    expect_pixel $((white_left + 8)) $((96 + 104 + half / 2)) "#000000" "gauge frame at ${w}x${h}"
    expect_pixel $((white_left + 8 + clock - 17)) $((96 + 104 + half / 2)) "#000000" \
        "gauge's right frame at ${w}x${h}"
}

face=$(pixel 4 300)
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
