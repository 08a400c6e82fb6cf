# The short game both the Linux and the Windows program are played through:
# Start by Enter, moves by a letter key and the switch button, Pause with a
# key pressed while paused, which hands nothing over, Continue and Stop. Source it after the window is up.

# The running side's block, on the panel's face colour.
white_block() { expect_pixel 430 299 "#FFFFFF" "$1"; }
black_block() { expect_pixel 26 299 "#000000" "$1"; }
no_white_block() { expect_pixel 430 299 "$face" "$1"; }
no_black_block() { expect_pixel 26 299 "$face" "$1"; }

play_short_game() {
    face=$(pixel 4 300)
    white_block "White's block at start-up"
    no_black_block "no black block at start-up"

    press Return # Start has the focus
    read_out_changes white 1
    press a
    black_block "Black's clock runs after White's key"
    no_white_block "White's block hidden while Black runs"

    read_out_changes black 2 # the switch guard's second
    click 80 76              # the switch button
    white_block "White's clock runs after the switch button"

    read_out_changes white 2
    changes "Pause to enable Continue" 424 64 75 25 click 382 76
    press b # a key while paused hands nothing over
    keeps_pixel 430 299 "#FFFFFF" "nothing repaints while paused"
    click 462 76 # Continue
    read_out_changes white 1
    white_block "White's clock runs on after Continue"
    no_black_block "the key pressed while paused made no move"
    press b
    black_block "a key once continued hands the move over"

    changes "Stop to disable Pause" 344 64 75 25 click 270 76
}
