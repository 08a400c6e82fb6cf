#!/usr/bin/env bash
# The real window carries the clock's icon for the window manager and the
# task bar: _NET_WM_ICON holds the 128x128 picture, set after the first frame.
source "$(dirname "$0")/x11.sh"

start_x
install_clock "$1" "$work/clock"
start_clock "$work/clock"

icon() {
    xprop -id "$window" _NET_WM_ICON
}
has_full_icon() {
    icon | grep -q 'Icon (128 x 128)'
}
wait_for "the window's icon" has_full_icon
# Not an empty picture: xprop draws each pixel that is not transparent as a
# character other than a blank.
drawn=$(icon | grep -v 'Icon (' | tr -d ' \t\n' | wc -m)
[ "$drawn" -gt 4000 ] || fail "the icon shows only $drawn pixels"

close_clock
echo "icon: passed, 128x128 with $drawn pixels drawn"
