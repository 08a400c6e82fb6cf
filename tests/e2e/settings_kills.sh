#!/usr/bin/env bash
# The real clock killed at random moments of its close: the settings file is
# always the old one or the whole new one, never a broken one nor some keys
# new and others old; at most one temporary file of the recognised name is
# left, and the next save removes it.
source "$(dirname "$0")/x11.sh"

tries=${TIKORA_KILL_TRIES:-60}
start_x
install_clock "$1" "$work/clock"
ini="$work/clock/Varnel.ini"

# The file before the close, and after it: the save sets all five keys in one
# replace. The old file's Basetime is loaded and so saved again as it was.
note='; kept by hand\n'
states=(
    "[Default]\nBasetime=5\nMovetime=9\n$note"
    "[Default]\nBasetime=5\nMovetime=9\nAddtime=10\nAddtimeMoves=40\nusetime=no\n$note"
)
for i in "${!states[@]}"; do printf "${states[$i]}" >"$work/state$i"; done

is_a_state() {
    for i in "${!states[@]}"; do
        cmp -s "$work/state$i" "$ini" && return 0
    done
    return 1
}

leftovers=0
try=0
# The tries go on past the number asked until one leaves a temporary file, for
# the last save below to remove.
while [ "$try" -lt "$tries" ] || { [ ! -e "$ini.saving" ] && [ "$try" -lt $((2 * tries)) ]; }; do
    try=$((try + 1))
    cp "$work/state0" "$ini"
    start_clock "$work/clock"
    # A save takes about a millisecond, too quick for a shell: a perl loop
    # kills the clock a random moment after the save's first step shows,
    # either a temporary file appearing or the file being replaced.
    if [ $((try % 2)) = 0 ]; then
        sign=saving delay="0.000$((RANDOM % 300))"
    else
        sign=replaced delay="0.00$((RANDOM % 2))$((RANDOM % 10))"
    fi
    perl -e 'my ($ini, $sign, $pid, $delay) = @ARGV;
             my $inode = (stat $ini)[1];
             for (1 .. 2e7) {
                 last if $sign eq "saving" ? -e "$ini.saving" : (stat $ini)[1] != $inode;
             }
             select(undef, undef, undef, $delay); kill "KILL", $pid' \
        "$ini" "$sign" "$clock_pid" "$delay" &
    killer=$!
    xdotool key --clearmodifiers alt+F4
    wait "$killer" 2>/dev/null || true
    kill -KILL "$clock_pid" 2>/dev/null || true
    wait "$clock_pid" 2>/dev/null || true
    is_a_state || fail "try $try: a broken or half-saved file: $(od -c "$ini" | head -20)"
    left=$(ls -A "$work/clock" | grep -vx -e tikora -e Varnel.ini || true)
    [ -z "$left" ] || [ "$left" = Varnel.ini.saving ] || fail "try $try: left behind: $left"
    [ -z "$left" ] || leftovers=$((leftovers + 1))
done
echo "of $try kills, $leftovers fell inside the save and left a temporary file"
# Kills that all missed the save would prove nothing.
[ -e "$ini.saving" ] || fail "no kill left a temporary file"

# The next save, not killed, removes the leftover.
start_clock "$work/clock"
close_clock
cmp -s "$work/state1" "$ini" || fail "the last save did not complete: $(cat "$ini")"
[ "$(ls -A "$work/clock" | LC_ALL=C sort | tr '\n' ' ')" = "Varnel.ini tikora " ] ||
    fail "left behind after a full save: $(ls -A "$work/clock")"
echo "settings_kills: passed"
