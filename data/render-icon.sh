#!/usr/bin/env bash
# Renders the scalable icon once into the PNGs that are committed beside it:
# the 128x128 window icon, a quarter of the pixels to read at start-up and to
# hand the window manager, and the 256x256 one the window benchmark sets
# beside it. Neither needs SVG support at run time. Run it again after
# changing the SVG. (The icon theme's PNGs are rendered by the build.)
set -euo pipefail
cd "$(dirname "$0")"

id=io.github.tikora.Tikora
convert=$(command -v convert-im6.q16 || command -v magick || echo convert)
"$convert" -background none -density 96 "$id.svg" -resize 256x256 -depth 8 -strip "PNG32:$id.png"
"$convert" -background none -density 96 "$id.svg" -resize 128x128 -depth 8 -strip "PNG32:$id-128.png"
