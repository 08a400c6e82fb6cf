#!/usr/bin/env bash
# The time-out box shows its whole text, "Time's Out !", at 96, 120 and 144
# DPI (100, 125 and 150 %). Wine reads the DPI at a program's start, so
# three clocks, started one after another with the prefix's DPI set for each,
# play a one-minute game at the same time, and each one's box is read when it
# opens: its line of text must end in the "!", a stroke no wider than two
# pixels at 100 %, apart from the rest. Without it the line ends in "Out".
# shellcheck source=tests/windows/clock.sh
source "$(dirname "$0")/clock.sh"

set_dpi() {
    "$(wine_loader)" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f \
        >/dev/null 2>&1
}

# strokes PNG DPI: the widths of the pieces of the one line of dark text in
# PNG, left to right; a gap of two pixels at 100 % or more parts two pieces.
strokes() {
    local gap=$((2 * $2 / 96))
    # One row: a column is ink where any pixel of it is.
    convert "$1" -colorspace gray -threshold 50% -negate -scale "x1!" -depth 8 txt:- |
        awk -v gap="$gap" -F'[,:() ]+' '
            NR > 1 { ink[$1] = ($4 > 0) }
            END {
                width = 0; blank = gap
                for (x = 0; x in ink; x++) {
                    if (!ink[x]) { blank++; continue }
                    if (width && blank >= gap) { printf "%d ", width; width = 0 }
                    if (width) width += blank
                    width++; blank = 0
                }
                if (width) printf "%d", width
                print ""
            }'
}

dpis=(96 120 144)
clocks=() windows=()
for dpi in "${dpis[@]}"; do
    unpack_clock "$work/clock-$dpi"
    printf '[Default]\r\nBasetime=1\r\n' >"$work/clock-$dpi/Varnel.ini"
    set_dpi "$dpi"
    window_dpi=$dpi start_clock "$work/clock-$dpi"
    press Return # Start has the focus: a one-minute game
    clocks+=("$clock_pid")
    windows+=("$window")
done
set_dpi 96

failures=0
for i in "${!dpis[@]}"; do
    dpi=${dpis[i]} clock_pid=${clocks[i]} window=${windows[i]}
    # A minute and a tick for the first; the others end meanwhile.
    for _ in $(seq 900); do
        box=$(xdotool search --all --onlyvisible --pid "$clock_pid" --name '^Timer$' | head -n 1) &&
            [ -n "$box" ] && break
        sleep 0.1
    done
    [ -n "$box" ] || fail "no time-out box at $dpi DPI"
    xdotool windowactivate --sync "$box"
    wait_for "the box's focus" is_active "$box"
    sleep 0.5 # the box's first paint after it came to the front
    read -r width height < <(xwininfo -id "$box" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w, h}')
    # The text's line, above the buttons.
    import -window "$box" -crop "${width}x$((height * 40 / 100))+0+0" +repage "$work/box-$dpi.png"
    read -r -a widths < <(strokes "$work/box-$dpi.png" "$dpi")
    if [ ${#widths[@]} -ge 3 ] && [ "${widths[-1]}" -le $((2 * dpi / 96)) ]; then
        echo "  ok: $dpi DPI: a box ${width}x$height, its text's pieces ${widths[*]} pixels wide"
    else
        echo "  FAILED: $dpi DPI: a box ${width}x$height, its text's pieces ${widths[*]:-none} pixels wide, the last not the \"!\"" >&2
        failures=$((failures + 1))
    fi
    press Return # OK, the default button
    wait_for "the box to close" box_is_gone
    xdotool windowactivate --sync "$window" # the focus may go to another clock's box
    close_clock
done
[ "$failures" -eq 0 ] || fail "$failures boxes do not show their whole text"
echo "windows boxes: passed"
