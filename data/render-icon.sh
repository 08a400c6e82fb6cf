#!/usr/bin/env bash
# Renders the scalable icon once into the 256x256 PNG that is committed beside
# it: the window icon and the fixed-size theme icon, which need no SVG support
# at run time. Run it again after changing the SVG.
set -euo pipefail
cd "$(dirname "$0")"

id=io.github.tikora.Tikora
convert=$(command -v convert-im6.q16 || command -v magick || echo convert)
"$convert" -background none -density 96 "$id.svg" -resize 256x256 -depth 8 -strip "PNG32:$id.png"
