#!/usr/bin/env bash
# The time control survives a run of the Windows program, in a folder whose
# name has a space and a letter outside ASCII: a start time typed in is
# written beside the executable at close and shown by the next start.
source "$(dirname "$0")/clock.sh"

folder="$work/Partie à deux"
unpack_clock "$folder"

# Black's read-out, above its gauge: Start shows the start time there, and
# it stays while White's clock runs.
readout=390x100+10+98

start_clock "$folder"
click 143 37 # into SpinEdit1, inside GroupBox1
press ctrl+a 4 5
press Tab    # the typed digits also switched the clocks, harmlessly
changes "Start to show the typed start time" 10 98 390 100 click 190 76
changes "Stop to disable Pause" 344 64 75 25 click 270 76
crop "$readout" typed
close_clock
grep -qx 'Basetime=45' <(settings_text "$folder") ||
    fail "45 was not saved: $(cat -A "$folder/Varnel.ini")"

start_clock "$folder"
crop "$readout" loaded
same_picture typed loaded || fail "the next start does not show the stored 45 minutes"
close_clock
grep -qx 'Basetime=45' <(settings_text "$folder") ||
    fail "45 did not survive: $(cat -A "$folder/Varnel.ini")"
echo "windows settings: passed"
