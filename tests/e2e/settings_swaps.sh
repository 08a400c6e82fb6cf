#!/usr/bin/env bash
# Things swapped in at the settings file's path while the real clock opens
# and closes: a FIFO must not delay start-up, and a link must never be written
# through, whenever the swap falls. A bounded number of tries each.
source "$(dirname "$0")/x11.sh"

tries=${TIKORA_SWAP_TRIES:-8}
start_x
install_clock "$1" "$work/clock"
ini="$work/clock/Varnel.ini"
printf '[Default]\nBasetime=5\n' >"$work/regular.ini"
mkdir -p "$work/other"
printf 'not a settings file\n' >"$work/other/victim"
cp "$work/other/victim" "$work/victim.orig"

# swap KIND: until killed, puts a KIND (fifo or link) and a regular file at
# the path in turn, each by an atomic rename. Killed, it ends once its
# command has: a shell killed outright would leave its last mv running on,
# into the next try's swaps.
swap() {
    trap 'exit 0' TERM
    local kind=$1 next="$work/clock/next"
    while :; do
        rm -f "$next"
        if [ "$kind" = fifo ]; then mkfifo "$next"; else ln -s "$work/other/victim" "$next"; fi
        mv -Tf "$next" "$ini"
        cp "$work/regular.ini" "$next"
        mv -Tf "$next" "$ini"
    done
}

for kind in fifo link; do
    for try in $(seq "$tries"); do
        swap "$kind" &
        swapper=$!
        start_clock "$work/clock" # fails if start-up waits
        close_clock
        kill "$swapper"
        wait "$swapper" 2>/dev/null || true
        cmp -s "$work/victim.orig" "$work/other/victim" ||
            fail "$kind try $try: the link's target was written: $(cat "$work/other/victim")"
        [ "$(ls -A "$work/other")" = victim ] || fail "$kind try $try: a file appeared beside the target"
        left=$(find "$work/clock" -mindepth 1 -maxdepth 1 ! -name tikora ! -name Varnel.ini ! -name next -printf '%f\n')
        [ -z "$left" ] || fail "$kind try $try: left behind: $left"
    done
done
echo "settings_swaps: passed"
