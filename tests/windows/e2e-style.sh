#!/usr/bin/env bash
# The unpacked zip's window runs with Qt's native Windows style: the clock
# loads the style plugin shipped in styles/, and its buttons look otherwise
# than those of the same clock without it, which falls back to Qt's classic
# Windows style.
# shellcheck source=tests/windows/clock.sh
source "$(dirname "$0")/clock.sh"

# The row of buttons, Start to Continue, Start with the focus.
buttons=360x29+150+62

unpack_clock "$work/native"
start_clock_native "$work/native"
crop "$buttons" native
close_clock

unpack_clock "$work/classic"
rm -r "$work/classic/styles"
start_clock "$work/classic"
crop "$buttons" classic
close_clock

same_picture native classic && fail "the buttons look the same with and without the native style"
echo "windows style: passed"
