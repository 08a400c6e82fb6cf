# Typing on a German keyboard, where AltGr+Q is "@", for the Linux and the
# Windows program alike. Source it after the window is up, with the keyboard
# set by setxkbmap -layout de.

# Start, then Alt+A, a command that does not pass the move, and AltGr+Q, a
# character typed, which does. Black's clock runs at the end.
type_alt_and_altgr() {
    # shellcheck disable=SC2034 # read by white_runs and black_runs
    face=$(pixel 4 300)
    press Return # Start: White's clock runs, and the switch guard is down
    read_out_changes white 1
    white_runs "White's clock runs after Start"

    press alt+a
    keeps_pixel 430 299 "#FFFFFF" "Alt+A does not pass the move"

    # X11 and Wine pass AltGr on as no modifier at all.
    press ISO_Level3_Shift+q
    black_runs "AltGr+Q passes the move"
}
