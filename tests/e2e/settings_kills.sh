#!/usr/bin/env bash
# The real clock killed at random moments of its close: the settings file is
# always the old one or the whole new one, never a broken one nor some keys
# new and others old; at most one temporary file of the recognised name is
# left, and the next save removes it. A smoke test: how many kills fall inside
# a save of a millisecond is luck, so none need to. The save killed at each of
# its steps, on every run, is tests/settings/StoredFileKillTest.cpp.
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
for i in "${!states[@]}"; do printf '%b' "${states[$i]}" >"$work/state$i"; done

is_a_state() {
    for i in "${!states[@]}"; do
        cmp -s "$work/state$i" "$ini" && return 0
    done
    return 1
}

# The killer tells through this pipe that it watches; opened both ways here,
# so that neither end waits for the other to open.
mkfifo "$work/watching"
exec {watching}<>"$work/watching"

leftovers=0
for try in $(seq "$tries"); do
    cp "$work/state0" "$ini"
    start_clock "$work/clock"
    # A save takes about a millisecond, too quick for a shell: a perl loop
    # kills the clock a random moment after the save's first step shows,
    # either a temporary file appearing or the file being replaced. It says
    # when it watches, so the close never comes before it, and it ends with
    # the clock, so a close that went unseen costs no more than the close.
    if [ $((try % 2)) = 0 ]; then
        sign=saving delay="0.000$((RANDOM % 300))"
    else
        sign=replaced delay="0.00$((RANDOM % 2))$((RANDOM % 10))"
    fi
    perl -e 'my ($ini, $sign, $pid, $delay, $watching) = @ARGV;
             my $inode = (stat $ini)[1];
             open(my $flag, ">", $watching) or die; print $flag "watching\n"; close $flag;
             for (my $i = 1;; ++$i) {
                 last if $sign eq "saving" ? -e "$ini.saving" : (stat $ini)[1] != $inode;
                 next if $i % 1000;
                 # A child not yet waited for stays a zombie, still there for kill 0.
                 open(my $stat, "<", "/proc/$pid/stat") or exit;
                 exit if <$stat> =~ /\) [ZX] /;
             }
             select(undef, undef, undef, $delay); kill "KILL", $pid' \
        "$ini" "$sign" "$clock_pid" "$delay" "$work/watching" &
    killer=$!
    read -r -t 20 -u "$watching" _ || fail "try $try: the killer did not start"
    ask_to_close "$killer" || kill "$killer" 2>/dev/null || true
    wait "$killer" 2>/dev/null || true
    kill -KILL "$clock_pid" 2>/dev/null || true
    wait "$clock_pid" 2>/dev/null || true
    is_a_state || fail "try $try: a broken or half-saved file: $(od -c "$ini" | head -20)"
    left=$(find "$work/clock" -mindepth 1 -maxdepth 1 ! -name tikora ! -name Varnel.ini -printf '%f\n')
    [ -z "$left" ] || [ "$left" = Varnel.ini.saving ] || fail "try $try: left behind: $left"
    [ -z "$left" ] || leftovers=$((leftovers + 1))
done
echo "of $tries kills, $leftovers fell inside the save and left a temporary file"

# The next save, not killed, completes and removes any leftover.
start_clock "$work/clock"
close_clock
cmp -s "$work/state1" "$ini" || fail "the last save did not complete: $(cat "$ini")"
[ "$(find "$work/clock" -mindepth 1 -maxdepth 1 -printf '%f\n' | LC_ALL=C sort | tr '\n' ' ')" = "Varnel.ini tikora " ] ||
    fail "left behind after a full save: $(ls -A "$work/clock")"
echo "settings_kills: passed"
