#!/usr/bin/env bash
# The time control survives a run of the real program: a value typed into the
# start-time field is written at close and shown again at the next start.
source "$(dirname "$0")/x11.sh"

start_x
install_clock "$1" "$work/clock"

start_clock "$work/clock"
click 143 37 # into SpinEdit1, inside GroupBox1
press ctrl+a 4 5
press Tab # leaving the field; the typed digits also switched the clocks, harmlessly
close_clock
grep -qx 'Basetime=45' "$work/clock/Varnel.ini" || fail "45 was not saved: $(cat "$work/clock/Varnel.ini")"

# The second run saves what it loaded: had it not read 45, it would write 20.
start_clock "$work/clock"
close_clock
grep -qx 'Basetime=45' "$work/clock/Varnel.ini" || fail "45 did not survive: $(cat "$work/clock/Varnel.ini")"
echo "settings: passed"
