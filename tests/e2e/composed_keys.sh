#!/usr/bin/env bash
# A character composed of several keys or typed through an input method
# passes the move once, with the focus on the window and in a number field,
# and never lands in the field:
#   dead   a French keyboard's dead circumflex, then e: "ê"
#   dead-de  a German keyboard's dead acute, then e: "é"
#   compose  a US keyboard whose right Alt is the Compose key: Compose, o, e: "œ"
#   ibus   IBus with Anthy: a, k, a go to its pre-edit, and Return, which
#          Anthy keeps to itself, commits "あか"
# Each key stands for more than the switch guard's second before the next,
# so that a key that passed the move on its own would show.
source "$(dirname "$0")/x11.sh"
mode=$1
clock=$2

# stays SIDE_PIXEL_X KEYS...: after each of the keys, that side's clock still runs.
stays() {
    local x=$1 colour=#FFFFFF key
    shift
    [ "$x" = 26 ] && colour=#000000
    for key in "$@"; do
        press "$key"
        keeps_pixel "$x" 299 "$colour" "$key alone does not pass the move"
    done
}

anthy_is_known() {
    ibus list-engine | grep '^ *anthy - ' >/dev/null
}
anthy_is_on() {
    [ "$(ibus engine)" = anthy ]
}

start_x
case $mode in
dead)
    setxkbmap -layout fr
    opening=(dead_circumflex) last=e
    ;;
dead-de)
    setxkbmap -layout de
    opening=(dead_acute) last=e
    ;;
compose)
    setxkbmap -layout us -option compose:ralt
    opening=(Multi_key o) last=e
    ;;
ibus)
    start_session_bus
    # Anthy types Hiragana from the start, as set in the test's own settings
    # file. Anthy is a script of the system's Python, which comes first on
    # the path.
    export GSETTINGS_BACKEND=keyfile
    mkdir -p "$XDG_CONFIG_HOME/glib-2.0/settings"
    printf '[org/freedesktop/ibus/engine/anthy/common]\ninput-mode=0\n' \
        >"$XDG_CONFIG_HOME/glib-2.0/settings/keyfile"
    PATH=/usr/bin:$PATH ibus-daemon --panel=disable --emoji-extension=disable --config=disable \
        >"$work/ibus.log" 2>&1 &
    wait_for "the input method" anthy_is_known
    # It may answer that it failed while the engine still starts.
    ibus engine anthy 2>/dev/null || true
    wait_for "Anthy" anthy_is_on
    export QT_IM_MODULE=ibus
    opening=(a k a) last=Return
    ;;
*)
    fail "usage: $0 dead|dead-de|compose|ibus CLOCK"
    ;;
esac
install_clock "$clock" "$work/clock"
start_clock "$work/clock"

face=$(pixel 4 300)
press Return # Start, on the focused Start button; the focus then rests on the window
read_out_changes white 1
white_runs "White's clock runs after Start"

stays 430 "${opening[@]}"
press "$last"
black_runs "the composed character passes the move, the focus on the window"
read_out_changes black 2 # the switch guard's second

click 143 37 # into the start time field
stays 26 "${opening[@]}"
press "$last"
white_runs "the composed character passes the move, the focus in a field"

close_clock
grep -qx 'Basetime=20' "$work/clock/Varnel.ini" ||
    fail "the composed character landed in the field: $(cat "$work/clock/Varnel.ini")"
echo "composed keys, $mode: passed"
