#!/usr/bin/env bash
# The time control survives a run of the real program: a value typed into the
# start-time field is written at close and shown again at the next start, a
# file with CR line ends is read and kept so, and a number still being typed
# at the close is saved within its field's range.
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
# A file with CR line ends alone, as old Mac editors write them: read (had
# its lines not been found, the close would write 20 and 0 and a second
# section), and written back with its own line ends.
printf '[Default]\rBasetime=33\rMovetime=4\r' >"$work/clock/Varnel.ini"
start_clock "$work/clock"
close_clock
printf '[Default]\rBasetime=33\rMovetime=4\rAddtime=10\rAddtimeMoves=40\rusetime=no\r' >"$work/cr.ini"
cmp -s "$work/cr.ini" "$work/clock/Varnel.ini" || fail "the CR file was not kept: $(od -c "$work/clock/Varnel.ini")"

# A number still being typed in the middle of a game, with the focus left in
# its field, is saved as leaving the field would make it: Per move holds 0 to
# 300. The keys reach the clock before the close its window manager sends.
rm "$work/clock/Varnel.ini" # a fresh file, with LF line ends
for typed in "minus 5 0:0" "5 5 5:300"; do
    start_clock "$work/clock"
    press Return # Start
    click 292 37 # into SpinEdit3, inside GroupBox1
    # shellcheck disable=SC2086 # one key a word
    press ctrl+a ${typed%:*}
    close_clock
    grep -qx "Movetime=${typed#*:}" "$work/clock/Varnel.ini" ||
        fail "${typed%:*} in Per move was not saved as ${typed#*:}: $(cat "$work/clock/Varnel.ini")"
done
echo "settings: passed"
