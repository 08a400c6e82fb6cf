# shellcheck shell=bash
# What the resize rules put where, as seen in the real window. Source it
# after x11.sh, once the window is up.

# check_layout W H: White's block is shown where the layout puts it for a
# client area of W x H, Black's is hidden, and the white panel's gauge frame
# stands 8 pixels inside its panel.
check_layout() {
    local w=$1 h=$2 face
    face=$(pixel 4 300) # the margin left of Black's panel, on Panel1's face
    local clock=$(((w - 24) / 2)) panel_height=$((h - 207))
    local white_left=$((w + 8 - clock - 16)) half=$(((panel_height - 110) / 2))
    local block_y=$((96 + 104 + half + half / 2))
    expect_pixel $((white_left + 8 + clock / 2)) "$block_y" "#FFFFFF" "White's block at ${w}x${h}"
    expect_pixel $((8 + 8 + clock / 2)) "$block_y" "$face" "no black block at ${w}x${h}"
    expect_pixel $((white_left + 8)) $((96 + 104 + half / 2)) "#000000" "gauge frame at ${w}x${h}"
    expect_pixel $((white_left + 8 + clock - 17)) $((96 + 104 + half / 2)) "#000000" \
        "gauge's right frame at ${w}x${h}"
}
