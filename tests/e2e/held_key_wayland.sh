#!/usr/bin/env bash
# A key held down hands the move over once on Wayland, where the compositor
# sends one press and one release and Qt repeats the key itself, marking each
# repeat: in sway's headless session with a virtual keyboard (wtype), on a
# quiet machine (quiet) and on a busy one (busy), whose clock is stopped
# while the key is held and let go, so that it meets the release and its own
# overdue repeats at once.

# The X server's helpers are not used, only the test's folder, environment,
# clean-up and waiting.
source "$(dirname "$0")/x11.sh"
chmod 755 "$work"

# wlroots compositors refuse to run as root: as root, the session is nobody's.
player=()
if [ "$(id -u)" -eq 0 ]; then
    player=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
    chown -R nobody:nogroup "$work/environment"
fi
as_player() {
    "${player[@]}" "$@"
}

# screen_pixel X Y: the colour on the screen at X, Y as #RRGGBB.
screen_pixel() {
    as_player grim -g "$1,$2 1x1" - | convert - -depth 8 txt:- | awk 'NR == 2 {print $3}'
}
screen_shows() {
    [ "$(screen_pixel "$1" "$2")" = "$3" ]
}
# White's read-out, as a checksum.
white_time() {
    as_player grim -g "650,130 600x90" - | md5sum
}
white_time_differs() {
    [ "$(white_time)" != "$1" ]
}
# The move counter at the window's bottom, as a checksum.
moves() {
    as_player grim -g "300,930 680x80" - | md5sum
}

# A held key repeats after 250 ms, five times a second; the window fills the
# one output.
cat >"$work/sway.conf" <<'CONF'
output HEADLESS-1 resolution 1280x1024
xwayland disable
input type:keyboard {
    repeat_delay 250
    repeat_rate 5
}
CONF
chmod 644 "$work/sway.conf"
WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 \
    as_player sway -c "$work/sway.conf" >"$work/sway.log" 2>&1 &
wait_for "the compositor" test -S "$XDG_RUNTIME_DIR/wayland-1" -o -S "$XDG_RUNTIME_DIR/wayland-0"
WAYLAND_DISPLAY=$(basename "$(find "$XDG_RUNTIME_DIR" -maxdepth 1 -type s -name 'wayland-*' | head -n 1)")
export WAYLAND_DISPLAY

mkdir -p "$work/clock"
cp "$1" "$work/clock/tikora"
chown -R "$(stat -c %u "$work/environment"):$(stat -c %g "$work/environment")" "$work/clock"
# The clock in a session of its own, started with no shell between, so that
# the process stopped below is the clock itself, and no shell of the test's
# group ending while it stands stopped makes the kernel hang it up.
QT_QPA_PLATFORM=wayland setsid "${player[@]}" "$work/clock/tikora" >"$work/clock.log" 2>&1 &
clock_pid=$!
# White's block shows at the first paint, beside Black's place on the face.
wait_for "the clock's first paint" screen_shows 900 800 "#FFFFFF"
face=$(screen_pixel 100 800)

# Each wtype brings a keyboard of its own, which Qt binds when it comes: the
# keys wait for that.
stopped=$(white_time)
as_player wtype -s 1500 -k Return # Start
wait_for "White's clock to run" white_time_differs "$stopped"
before=$(moves)
sleep 1.5 # the switch guard's second

as_player wtype -s 1500 -P a -s 2500 -p a &
typist=$!
wait_for "the held key to pass the move" screen_shows 100 800 "#000000"
if [ "$2" = busy ]; then
    kill -STOP "$clock_pid"
    kill -0 "$typist" 2>/dev/null || fail "the key was let go before the clock was stopped"
    wait "$typist"
    sleep 1
    kill -CONT "$clock_pid"
fi
wait "$typist" 2>/dev/null || true
sleep 1
screen_shows 100 800 "#000000" || fail "Black's clock does not run after the held key"
screen_shows 900 800 "$face" || fail "White's clock runs again after the held key"
[ "$(moves)" = "$before" ] || fail "the held key passed the move three times or more"
kill "$clock_pid"
echo "held key on Wayland, $2 machine: passed"
