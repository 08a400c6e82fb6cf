#!/usr/bin/env bash
# The window on a screen too small for its design size: it opens with all
# of it, frame included, inside the screen's work area, and is laid out by
# the resize rules.
#
# small_screen.sh EXECUTABLE SIZE [SCALE [panel|tall-frame]]: SIZE is the
# screen's, SCALE Qt's scale factor; "panel" takes the top 150 pixels of the
# screen for a panel that windows may not cover, "tall-frame" gives the
# window manager a title bar far taller than usual.
source "$(dirname "$0")/x11.sh"
source "$(dirname "$0")/layout.sh"

# work_area: the first desktop's work area, as x y width height.
work_area() {
    xprop -root _NET_WORKAREA | awk -F'= ' '{split($2, a, ", "); print a[1], a[2], a[3], a[4]}'
}

# frame_geometry: the window with its frame, as x y width height, from the
# client's place and the frame extents the window manager gives.
frame_geometry() {
    local x y w h left right top bottom
    read -r x y < <(client_origin)
    read -r w h < <(client_size)
    read -r left right top bottom < <(xprop -id "$window" _NET_FRAME_EXTENTS |
        awk -F'= ' '{gsub(",", ""); print $2}')
    echo $((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom))
}

work_area_starts_at() {
    [ "$(work_area | cut -d' ' -f2)" = "$1" ]
}

frame_inside_work_area() {
    local fx fy fw fh ax ay aw ah
    read -r fx fy fw fh < <(frame_geometry)
    read -r ax ay aw ah < <(work_area)
    [ "$fx" -ge "$ax" ] && [ "$fy" -ge "$ay" ] &&
        [ $((fx + fw)) -le $((ax + aw)) ] && [ $((fy + fh)) -le $((ay + ah)) ]
}

size=$2 scale=${3:-1} extra=${4:-}
if [ "$extra" = tall-frame ]; then
    mkdir -p "$XDG_CONFIG_HOME/openbox"
    sed '/<font place="ActiveWindow">/,/<\/font>/ s|<size>[0-9]*</size>|<size>40</size>|' \
        /etc/xdg/openbox/rc.xml >"$XDG_CONFIG_HOME/openbox/rc.xml"
fi
start_x "$size"
if [ "$extra" = panel ]; then
    xmessage -geometry "${size%x*}x150+0+0" panel >/dev/null 2>&1 &
    wait_for "the panel" xdotool search --name '^xmessage$'
    panel=$(xdotool search --name '^xmessage$' | head -n 1)
    xprop -id "$panel" -f _NET_WM_STRUT_PARTIAL 32c \
        -set _NET_WM_STRUT_PARTIAL "0,0,150,0,0,0,0,0,0,$((${size%x*} - 1)),0,0"
    wait_for "the panel's strut" work_area_starts_at 150
fi
install_clock "$1" "$work/clock"
export QT_SCALE_FACTOR=$scale
show_clock "$work/clock/tikora"
wait_for "the frame extents" xprop -id "$window" -notype _NET_FRAME_EXTENTS
frame_inside_work_area || {
    # Once framed, the window is moved inside: let that come.
    wait_for "the whole window inside the work area" frame_inside_work_area
}
read -r fx fy fw fh < <(frame_geometry)
read -r ax ay aw ah < <(work_area)
read -r width height < <(client_size)
echo "screen $size at scale $scale: work area ${aw}x${ah}+${ax}+${ay}," \
    "window ${fw}x${fh}+${fx}+${fy}, client ${width}x${height}"

# Each side either keeps the design size or is cut down to the work area,
# less no more than the usual frame (8 pixels across, 27 down).
design_width=$((815 * scale)) design_height=$((456 * scale))
[ "$width" -eq "$design_width" ] || [ "$fw" -ge $((aw - 8 * scale)) ] ||
    fail "the window is ${fw} wide, narrower than its work area of ${aw} needs"
[ "$height" -eq "$design_height" ] || [ "$fh" -ge $((ah - 27 * scale)) ] ||
    fail "the window is ${fh} high, lower than its work area of ${ah} needs"
if [ "$width" -gt "$design_width" ] || [ "$height" -gt "$design_height" ]; then
    fail "the window opened larger than its design size"
fi

# At Qt's own scale, with the client area as wide as the window's fields
# need, the panels stand where the resize rules put them.
if [ "$scale" = 1 ] && [ "$width" -ge 665 ]; then
    check_layout "$width" "$height"
fi

close_clock
echo "small screen: passed at $size, scale $scale${extra:+, $extra}"
