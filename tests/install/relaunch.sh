#!/usr/bin/env bash
# relaunch.sh PREFIX: the installed clock, started through its bin/ link,
# keeps its settings beside the real executable. A start time typed in the
# first run and closed through the window manager is still there when the
# second run closes, which only holds if that run loaded it. The window
# carries the icon and the window class the desktop entry names.
# shellcheck source=tests/e2e/x11.sh
source "$(dirname "$0")/../e2e/x11.sh"
prefix=$1
id=io.github.tikora.Tikora
settings=$prefix/lib/tikora/Varnel.ini

rm -f "$settings" "$prefix/bin/Varnel.ini"
start_x 1024x768

start_clock "$prefix/bin"
icon=$(xprop -id "$window" -notype -f _NET_WM_ICON 32c ' $0 x $1' _NET_WM_ICON)
[[ $icon =~ ^_NET_WM_ICON\ [1-9][0-9]*\ x\ [1-9][0-9]*$ ]] || fail "the window has no icon: $icon"
wm_class=$(xprop -id "$window" WM_CLASS)
wanted=$(sed -n 's/^StartupWMClass=//p' "$prefix/share/applications/$id.desktop")
case "$wm_class" in
*"\"$wanted\""*) ;;
*) fail "window class $wm_class does not hold the desktop entry's $wanted" ;;
esac

type_start_time 4 5
close_clock
grep -qx 'Basetime=45' "$settings" || fail "first run's settings: $(cat "$settings" 2>&1)"

start_clock "$prefix/bin"
close_clock
grep -qx 'Basetime=45' "$settings" || fail "second run's settings: $(cat "$settings")"
[ ! -e "$prefix/bin/Varnel.ini" ] || fail "a settings file appeared in bin/"
echo "relaunch: passed"
