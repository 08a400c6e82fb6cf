#!/usr/bin/env bash
# A close saves the whole time control or none of it: real clocks in one
# folder closing at the same moment leave one clock's five values, never a
# mix; and a close that would take the file past its size bound leaves it as
# it was, not some keys saved and the rest lost.
source "$(dirname "$0")/x11.sh"

rounds=${TIKORA_WHOLE_ROUNDS:-4}
clocks_each=5
start_x
install_clock "$1" "$work/clock"
ini="$work/clock/Varnel.ini"

# only_the_file WHAT: nothing but the clock and its settings file in its folder.
only_the_file() {
    [ "$(find "$work/clock" -mindepth 1 -maxdepth 1 -printf '%f\n' | LC_ALL=C sort | tr '\n' ' ')" = "Varnel.ini tikora " ] ||
        fail "$1: left behind: $(ls -A "$work/clock")"
}

for round in $(seq "$rounds"); do
    printf '[Default]\nBasetime=5\n; kept by hand\n' >"$ini"
    clocks=()
    for i in $(seq "$clocks_each"); do
        start_clock "$work/clock"
        type_number 143 37 "3$i" # SpinEdit1, the start time
        type_number 293 37 "1$i" # SpinEdit3, the increment
        clocks+=("$clock_pid")
    done
    # All close at once: stopped, told to end, and let go together.
    kill -STOP "${clocks[@]}"
    kill -TERM "${clocks[@]}"
    kill -CONT "${clocks[@]}"
    for pid in "${clocks[@]}"; do
        wait "$pid" || fail "round $round: a clock ended with status $?"
    done
    whole=no
    for i in $(seq "$clocks_each"); do
        printf '[Default]\nBasetime=3%s\nAddtime=10\nAddtimeMoves=40\nMovetime=1%s\nusetime=no\n; kept by hand\n' \
            "$i" "$i" >"$work/whole$i"
        cmp -s "$work/whole$i" "$ini" && whole=yes
    done
    [ "$whole" = yes ] || fail "round $round: not one clock's time control: $(cat "$ini")"
    only_the_file "round $round"
done

# The file stands 17 bytes short of the bound; the close would add 50:
# refused whole.
{
    printf '[Default]\nBasetime=5\n;'
    head -c $((1024 * 1024 - 40)) /dev/zero | tr '\0' x
    printf '\n'
} >"$ini"
cp "$ini" "$work/near_the_bound.ini"
start_clock "$work/clock"
type_number 143 37 45
close_clock
cmp -s "$work/near_the_bound.ini" "$ini" || fail "a save past the bound changed the file: $(head -c 200 "$ini")"
only_the_file "the refused save"
echo "settings_whole: passed"
