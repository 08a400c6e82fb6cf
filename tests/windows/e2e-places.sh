#!/usr/bin/env bash
# The unzipped clock in a folder the player cannot write, as C:\Program Files
# is to a player: the time control goes to the player's own folder,
# %LOCALAPPDATA%\tikora, at close, nothing is written beside the clock, and
# the next start reads it from there. Wine maps Windows' access to the Unix
# one; root, who runs the tests here, is kept out by the immutable attribute.
# shellcheck source=tests/windows/clock.sh
source "$(dirname "$0")/clock.sh"

folder="$work/Program Files/Tikora"
unpack_clock "$folder"
if [ "$(id -u)" -eq 0 ]; then
    chattr +i "$folder" || fail "cannot make $folder unwritable for root (chattr +i)"
    # The folder must be writable again for the clean-up to remove it.
    trap 'chattr -i "$folder"; wine_cleanup' EXIT
else
    chmod a-w "$folder"
    trap 'chmod u+w "$folder"; wine_cleanup' EXIT
fi
touch "$folder/probe" 2>/dev/null && fail "the test's folder is writable"

own=$(unix_folder LOCALAPPDATA)/tikora
start_clock "$folder"
click 143 37 # into SpinEdit1, inside GroupBox1
press ctrl+a 4 5
press Tab # the typed digits also switched the clocks, harmlessly
close_clock
[ ! -e "$folder/Varnel.ini" ] || fail "a settings file beside the clock in a folder it cannot write"
grep -qx 'Basetime=45' <(settings_text "$own") ||
    fail "45 was not saved in the player's folder: $(cat -A "$own/Varnel.ini" 2>&1)"

# Had the next start not read it, its close would write the design value 20.
start_clock "$folder"
close_clock
grep -qx 'Basetime=45' <(settings_text "$own") ||
    fail "the next start did not read the player's folder: $(cat -A "$own/Varnel.ini")"
echo "windows places: passed"
