#!/usr/bin/env bash
# Takes the README's screenshot, data/screenshot.png: the real clock in a
# private X server with a window manager, a game started with Enter and a few
# moves typed, then the window captured. Give an executable to use it instead
# of a fresh release build.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

if [ $# -gt 0 ]; then
    executable=$(realpath "$1")
else
    scripts/install-deps.sh --test # Xvfb, openbox, xdotool and ImageMagick
    cmake --preset release
    cmake --build --preset release
    executable=$root/build/release/app/tikora
fi

source tests/e2e/x11.sh
export QT_QPA_PLATFORM=xcb

start_x 1024x768
install_clock "$executable" "$work/clock" # a folder of its own: no settings file, the defaults
start_clock "$work/clock"

# A one-minute game, so that the gauges show some of the time used.
click 143 37 # into the start time
press ctrl+a 1
press shift+Tab # back to Start, past the disabled buttons
press Return    # Start: White's clock runs
sleep 4
for key in e d c b; do # four moves, each after the switch guard's second
    press "$key"
    sleep 2.5
done

# The client area only, in a palette of its few colours, to keep the file small.
import -window "$window" -strip "PNG8:$work/screenshot.png"
close_clock
mv "$work/screenshot.png" "$root/data/screenshot.png"
echo "data/screenshot.png: $(wc -c <"$root/data/screenshot.png") bytes"
