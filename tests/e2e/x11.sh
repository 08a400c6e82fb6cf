# shellcheck shell=bash
# Shared by the end-to-end tests: a private X server with a window manager,
# the real clock started from a copy in a temporary folder, and the ways a
# person would drive it. Source it; every test gets its own display.
set -euo pipefail

# Qt's D-Bus link keeps a buffer until exit; the sanitizer build would call it a leak.
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/lsan.supp}

work=$(mktemp -d)
# The test's own home, XDG folders and locale, no display but the one
# start_x starts and no session bus but the one start_session_bus starts.
# shellcheck source=tests/hermetic.sh
source "$(dirname "${BASH_SOURCE[0]}")/../hermetic.sh"
isolate_environment "$work/environment"

# Ends what the test started and still runs: the running background jobs,
# whose ids cannot have passed to another process yet. A list of every id
# ever started held the clocks and servers that had ended long before, and
# on a busy machine ids come round again within a test: the kill then hit
# whatever process had the id now.
cleanup() {
    local status=$? pid
    for pid in $(jobs -rp); do
        kill "$pid" 2>/dev/null || true
    done
    wait 2>/dev/null || true
    rm -rf "$work"
    exit "$status"
}
trap cleanup EXIT

# Prints what the clock, the X server and the window manager wrote, so that a
# failure shows its cause.
fail() {
    echo "FAIL: $*" >&2
    local name
    for name in clock xvfb openbox bus sway; do
        [ -s "$work/$name.log" ] && sed "s/^/$name: /" "$work/$name.log" >&2
    done
    exit 1
}

# Starts Xvfb on a free display, then openbox on it. The display is chosen
# here rather than by Xvfb's -displayfd, which skips the X server's lock file:
# servers started at the same moment by tests run side by side then took one
# number, and a window manager could not open its display.
start_x() {
    local size=${1:-1280x1024} number
    # Tests started together try different numbers first.
    local first=$((100 + $$ % 400))
    for number in $(seq "$first" 599) $(seq 100 $((first - 1))); do
        display_in_use "$number" && continue
        if try_x_server "$number" "$size"; then
            export DISPLAY=":$number"
            openbox --sm-disable >"$work/openbox.log" 2>&1 &
            wait_for "the window manager" has_window_manager
            return 0
        fi
    done
    fail "no free display for the X server"
}

# display_in_use NUMBER: a server holds display NUMBER, by its lock file in
# this /tmp or by its abstract socket, which servers in other mount
# namespaces (a chroot, a container) share with this one.
display_in_use() {
    [ -e "/tmp/.X$1-lock" ] || [ -n "$(display_listener "$1")" ]
}

# display_listener NUMBER: the inode of the socket listening at display
# NUMBER's abstract address, the one X clients on Linux connect to first.
display_listener() {
    awk -v address="@/tmp/.X11-unix/X$1" '$8 == address && $4 == "00010000" {print $7}' /proc/net/unix
}

# listens_on PID NUMBER: process PID holds the socket listening at display
# NUMBER's abstract address, so every client of the display reaches it.
listens_on() {
    local inode fd
    inode=$(display_listener "$2")
    [ -n "$inode" ] || return 1
    for fd in "/proc/$1/fd/"*; do
        [ "$(readlink "$fd")" = "socket:[$inode]" ] && return 0
    done
    return 1
}

# try_x_server NUMBER SIZE: starts Xvfb on display NUMBER and succeeds once it
# answers there; fails if another server holds the display. A display that
# answers is not enough: while this server is still starting, another server
# that took the number (in another mount namespace, beyond the reach of the
# lock file) answers too, and this one then ends when it finds the address
# taken. Only a server that holds the address itself is sure to stay.
# Without -noreset the server resets when its last client leaves, and drops
# whoever connected meanwhile: the window manager, started just as the
# readiness check's xprop closed, then failed to open the display.
try_x_server() {
    Xvfb ":$1" -screen 0 "${2}x24" -nolisten tcp -noreset 2>"$work/xvfb.log" &
    local pid=$!
    for _ in $(seq 200); do
        if ! kill -0 "$pid" 2>/dev/null; then
            wait "$pid" 2>/dev/null || true
            return 1
        fi
        if listens_on "$pid" "$1" && xprop -display ":$1" -root >/dev/null 2>&1; then
            return 0
        fi
        sleep 0.1
    done
    fail "timed out waiting for the X server on display $1"
}

# start_session_bus: a session bus of the test's own, started after start_x so
# that what it starts on demand (the accessibility bus, dconf) inherits the
# test's display, runtime folder and home, never the desktop's.
start_session_bus() {
    dbus-daemon --session --nofork --address="unix:path=$XDG_RUNTIME_DIR/bus" \
        --print-address=3 3>"$work/bus.address" >"$work/bus.log" 2>&1 &
    wait_for "the session bus" test -s "$work/bus.address"
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/bus.address")
    export DBUS_SESSION_BUS_ADDRESS
}

# switch_screen_reader_on: what a screen reader does when it starts, after
# start_session_bus: it asks the desktop's programs for their accessibility
# through this switch, and the session bus starts the accessibility bus to
# answer it.
switch_screen_reader_on() {
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.freedesktop.DBus.Properties.Set string:org.a11y.Status \
        string:ScreenReaderEnabled variant:boolean:true >/dev/null ||
        fail "no accessibility bus on the session bus"
}

has_window_manager() {
    xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'
}

# wait_for WHAT COMMAND...: retries COMMAND for up to 20 seconds.
wait_for() {
    local what=$1
    shift
    for _ in $(seq 200); do
        if "$@" >/dev/null 2>&1; then
            return 0
        fi
        sleep 0.1
    done
    fail "timed out waiting for $what"
}

# install_clock EXECUTABLE FOLDER: copies the built clock into FOLDER.
install_clock() {
    mkdir -p "$2"
    cp "$1" "$2/tikora"
}

# start_clock FOLDER: runs FOLDER/tikora and waits for its window to take the focus.
start_clock() {
    run_clock "$1/tikora"
}

# run_clock COMMAND...: starts the clock by COMMAND and waits for its window
# to take the focus and show its first picture. A window drawn at another DPI
# than 96 (window_dpi) shows that picture scaled.
run_clock() {
    local dpi=${window_dpi:-96}
    show_clock "$@"
    # Every start shows White's block first, so it tells that the first paint is done.
    wait_for "the first paint" shows $((430 * dpi / 96)) $((299 * dpi / 96)) "#FFFFFF"
}

# show_clock COMMAND...: starts the clock by COMMAND and waits for its window
# to show and take the focus; $clock_pid and $window name them.
show_clock() {
    "$@" >"$work/clock.log" 2>&1 &
    clock_pid=$!
    wait_for "the clock's window" xdotool search --all --onlyvisible --pid "$clock_pid" --name '^Tikora'
    window=$(xdotool search --all --onlyvisible --pid "$clock_pid" --name '^Tikora' | head -n 1)
    xdotool windowactivate --sync "$window"
    wait_for "the window's focus" is_active "$window"
}

# close_clock: asks the window manager to close the window, as Alt+F4 does,
# and waits for the program to end.
close_clock() {
    # Alt+F4 goes to the active window; after a maximise the window manager
    # may still be handing the focus back.
    wait_for "the window's focus" is_active "$window"
    ask_to_close "$clock_pid" || fail "the clock did not end after three close requests"
    wait "$clock_pid" || fail "the clock ended with status $?: $(cat "$work/clock.log")"
}

# ask_to_close PID: presses Alt+F4 until process PID has ended, at most three
# times, five seconds apart. Openbox, busy finishing a title-bar double-click
# on a loaded machine, now and then drops the key before any close request
# reaches the clock (no settings file is written); a person presses again. A
# clock that ignores close requests still fails after the third press.
ask_to_close() {
    for _ in 1 2 3; do
        xdotool key --clearmodifiers alt+F4
        for _ in $(seq 250); do
            kill -0 "$1" 2>/dev/null || return 0
            sleep 0.02
        done
    done
    return 1
}

# The client area's size, as W H.
client_size() {
    xwininfo -id "$window" | awk '/^  Width:/ {w=$2} /^  Height:/ {h=$2} END {print w, h}'
}

# The client area's origin on the screen.
client_origin() {
    xwininfo -id "$window" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} END {print x, y}'
}

# pixel X Y: the colour at client coordinates X, Y as #RRGGBB, read from
# the window's own picture.
pixel() {
    import -window "$window" -crop "1x1+$1+$2" -depth 8 txt:- | awk 'NR == 2 {print $3}'
}

# shows X Y COLOUR: the pixel at client coordinates X, Y is COLOUR now.
shows() {
    [ "$(pixel "$1" "$2")" = "$3" ]
}

# box_is_gone: no box of the clock's, which all bear the title "Timer", is shown.
box_is_gone() {
    ! xdotool search --all --onlyvisible --pid "$clock_pid" --name '^Timer$'
}

is_active() {
    [ "$(xdotool getactivewindow)" = "$1" ]
}

# click X Y: a left click at client coordinates X, Y. The clock takes input
# in the order it was made, so what follows reaches it after the click; a
# test that needs the click's effect waits for what it shows.
click() {
    local ox oy
    read -r ox oy < <(client_origin)
    xdotool mousemove --sync $((ox + $1)) $((oy + $2)) click 1
}

# press KEY...: types the keys, as click does its click.
press() {
    xdotool key --clearmodifiers "$@"
}

# area X Y W H: a checksum of that part of the window's picture.
area() {
    import -window "$window" -crop "${3}x${4}+$1+$2" -depth 8 rgb:- | md5sum
}

area_differs() {
    [ "$(area "$2" "$3" "$4" "$5")" != "$1" ]
}

# changes WHAT X Y W H COMMAND...: runs COMMAND, a click or a key, and waits
# until that part of the window looks different, the sign that the clock
# has taken it (a button enabled, a read-out set).
changes() {
    local what=$1 x=$2 y=$3 w=$4 h=$5 before
    shift 5
    before=$(area "$x" "$y" "$w" "$h")
    "$@"
    wait_for "$what" area_differs "$before" "$x" "$y" "$w" "$h"
}

# type_into X Y KEY...: types KEYs into the spin field at client X, Y in
# place of its value.
type_into() {
    local x=$1 y=$2
    shift 2
    click "$x" "$y"
    press ctrl+a "$@"
}

# type_start_time KEY...: types KEYs into the start time field in place of its value.
type_start_time() {
    type_into 143 37 "$@" # SpinEdit1, inside GroupBox1
}

# type_number X Y NUMBER: types NUMBER into the spin field at client X, Y in
# place of its value, and leaves the field. Digits typed also switch the
# clocks, harmlessly while they are stopped.
type_number() {
    local digits=() i
    for ((i = 0; i < ${#3}; i++)); do digits+=("${3:i:1}"); done
    type_into "$1" "$2" "${digits[@]}"
    press Tab
    # Nothing on the screen tells that the clock has taken every key (the
    # field shows the first digit before the last is in), and a signal sent
    # next could overtake them.
    sleep 0.5
}

# expect_pixel X Y COLOUR WHAT: waits up to 20 seconds for the pixel to show COLOUR.
expect_pixel() {
    local x=$1 y=$2 want=$3 what=$4 got
    for _ in $(seq 100); do
        got=$(pixel "$x" "$y")
        [ "$got" = "$want" ] && return 0
        sleep 0.2
    done
    fail "$what: pixel at $x,$y is $got, not $want"
}

# white_runs WHAT / black_runs WHAT: the block under that side's clock shows,
# and the other side's panel shows its face colour, which the test has read
# into $face, at the design size.
# shellcheck disable=SC2154 # face is the test's
white_runs() {
    expect_pixel 430 299 "#FFFFFF" "$1"
    expect_pixel 26 299 "$face" "$1"
}
black_runs() {
    expect_pixel 26 299 "#000000" "$1"
    expect_pixel 430 299 "$face" "$1"
}

# keeps_pixel X Y COLOUR WHAT: the pixel shows COLOUR now and for the next
# second, which the clock would not if it were still painting.
keeps_pixel() {
    local x=$1 y=$2 want=$3 what=$4 got
    for _ in $(seq 5); do
        got=$(pixel "$x" "$y")
        [ "$got" = "$want" ] || fail "$what: pixel at $x,$y is $got, not $want"
        sleep 0.2
    done
}

# read_out white|black: a checksum of that side's time read-out as shown.
read_out() {
    local left=420
    [ "$1" = black ] && left=12
    area "$left" 100 380 100
}

# read_out_changes SIDE N: waits until SIDE's read-out has shown N new
# pictures; two of them mean at least eleven ticks of that clock, so the
# switch guard's ten are over.
read_out_changes() {
    local side=$1 left=$2 shown now
    shown=$(read_out "$side")
    for _ in $(seq 300); do
        now=$(read_out "$side")
        if [ "$now" != "$shown" ]; then
            shown=$now
            left=$((left - 1))
            [ "$left" -eq 0 ] && return 0
        fi
        sleep 0.1
    done
    fail "$side's read-out stood still"
}
