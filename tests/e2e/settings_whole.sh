#!/usr/bin/env bash
# A close saves the whole time control or none of it: real clocks in one
# folder closing at the same moment leave one clock's five values, never a
# mix; and a close that would take the file past its size bound leaves it as
# it was, not some keys saved and the rest lost.
source "$(dirname "$0")/x11.sh"

rounds=${TIKORA_WHOLE_ROUNDS:-3}
start_x
install_clock "$1" "$work/clock"
ini="$work/clock/Varnel.ini"

# type_into X Y NUMBER: types NUMBER into the spin field at client X, Y.
type_into() {
    click "$1" "$2"
    press ctrl+a $(echo "$3" | sed 's/./& /g')
    press Tab
}

for round in $(seq "$rounds"); do
    printf '[Default]\nBasetime=5\n; kept by hand\n' >"$ini"
    clocks=()
    for i in 1 2 3; do
        start_clock "$work/clock"
        type_into 143 37 "3$i" # SpinEdit1, the start time
        type_into 293 37 "1$i" # SpinEdit3, the increment
        clocks+=("$clock_pid")
    done
    kill -TERM "${clocks[@]}" # all three close at once
    for pid in "${clocks[@]}"; do
        wait "$pid" || fail "round $round: a clock ended with status $?"
    done
    whole=no
    for i in 1 2 3; do
        printf '[Default]\nBasetime=3%s\nAddtime=10\nAddtimeMoves=40\nMovetime=1%s\nusetime=no\n; kept by hand\n' \
            "$i" "$i" >"$work/whole$i"
        cmp -s "$work/whole$i" "$ini" && whole=yes
    done
    [ "$whole" = yes ] || fail "round $round: not one clock's time control: $(cat "$ini")"
    [ "$(ls -A "$work/clock" | LC_ALL=C sort | tr '\n' ' ')" = "Varnel.ini tikora " ] ||
        fail "round $round: left behind: $(ls -A "$work/clock")"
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
type_into 143 37 45
close_clock
cmp -s "$work/near_the_bound.ini" "$ini" || fail "a save past the bound changed the file: $(head -c 200 "$ini")"
[ "$(ls -A "$work/clock" | LC_ALL=C sort | tr '\n' ' ')" = "Varnel.ini tikora " ] ||
    fail "left behind by the refused save: $(ls -A "$work/clock")"
echo "settings_whole: passed"
