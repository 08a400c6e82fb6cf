#!/usr/bin/env bash
# settings_places.sh CLOCK PACKAGE_CLOCK self|nobody: where the real clock
# keeps its settings when it cannot keep them beside itself. Each case types
# 45 into the start time, closes the window and finds Basetime=45 in the one
# place it belongs, with nothing else created in the case's whole tree (the
# clock's folder, its working folder, the home folder) nor at the
# filesystem's root. The cases run as the user running the test, or as the
# unprivileged user nobody (through setpriv, so only for root).
# shellcheck source=tests/e2e/x11.sh
source "$(dirname "$0")/x11.sh"
clock=$1 package_clock=$2 user=$3

if [ "$user" = nobody ] && [ "$(id -u)" != 0 ]; then
    echo "settings_places: SKIPPED, only root can run the clock as nobody"
    exit 77
fi
[ "$user" = self ] && user=$(id -un)
start_x
chmod 755 "$work" # the unprivileged user reaches its cases' folders through it
# It copies the clocks, and their sanitizer reads its suppressions, from
# copies here: the build and the sources may lie in a folder that only the
# caller may enter, as a clone in a private temporary folder does.
shared=$work/shared
mkdir "$shared"
cp "$clock" "$shared/tikora"
cp "$package_clock" "$shared/tikora-package"
clock=$shared/tikora package_clock=$shared/tikora-package
if [[ ${LSAN_OPTIONS:-} =~ suppressions=([^:]+) ]]; then
    cp "${BASH_REMATCH[1]}" "$shared/lsan.supp"
    LSAN_OPTIONS=${LSAN_OPTIONS/"${BASH_REMATCH[1]}"/$shared/lsan.supp}
fi
chmod -R a+rX "$shared"
root_had_file=no
[ -e /Varnel.ini ] && root_had_file=yes
long_name=$(printf 'd%.0s' $(seq 200))

# user_prefix USER: the command words that run a command as USER, without
# root's groups; none for the user running the test.
user_prefix() {
    if [ "$1" != "$(id -un)" ]; then
        printf '%s\n' setpriv --reuid="$(id -u "$1")" --regid="$(id -g "$1")" --clear-groups
    fi
}

# as USER COMMAND...: runs COMMAND as USER.
as() {
    local user=$1 prefix
    shift
    mapfile -t prefix < <(user_prefix "$user")
    "${prefix[@]}" "$@"
}

# new_case NAME USER: a fresh tree for a case, owned by USER: the home folder
# (with no .config yet), the working folder and a folder for the runtime and
# cache files of Qt and fontconfig. Sets $tree, $home and $config.
new_case() {
    tree=$work/cases/$1-$2
    mkdir -p "$tree/home" "$tree/cwd" "$tree/run"
    chmod 755 "$work/cases" "$tree"
    chmod 700 "$tree/home" "$tree/cwd" "$tree/run"
    chown -R "$2" "$tree"
    home=$tree/home
    config=$home/.config/tikora
}

# run_as USER COMMAND...: starts the clock by COMMAND as USER, in the case's
# working folder, with the case's home and not the caller's configuration
# folder, and waits for its window. The command is the clock's own process.
# The harness's session bus is an explicit none, so no bus is autolaunched to
# write its ~/.dbus into the case's home: what the tree holds is the clock's.
run_as() {
    local user=$1 prefix
    shift
    mapfile -t prefix < <(user_prefix "$user")
    cd "$tree/cwd"
    run_clock "${prefix[@]}" env -u XDG_CONFIG_HOME HOME="$home" XDG_RUNTIME_DIR="$tree/run" \
        XDG_CACHE_HOME="$tree/run/cache" XDG_DATA_HOME="$tree/run/data" XDG_STATE_HOME="$tree/run/state" "$@"
    cd - >/dev/null
}

type_45_and_close() {
    click 143 37 # into SpinEdit1
    press ctrl+a 4 5
    press Tab
    close_clock
}

# expect_tree FILE...: the case's tree holds these files, relative to it, and
# nothing else but its folders; the root holds no Varnel.ini it did not hold.
expect_tree() {
    local found wanted
    found=$(find "$tree" -mindepth 1 -path "$tree/run" -prune -o ! -type d -printf '%P\n' | LC_ALL=C sort)
    wanted=$(printf '%s\n' "$@" | LC_ALL=C sort)
    [ "$found" = "$wanted" ] || fail "files in the case: ${found//$'\n'/ }, not ${wanted//$'\n'/ }"
    [ "$root_had_file" = yes ] || [ ! -e /Varnel.ini ] || fail "a /Varnel.ini was written"
}

# expect_saved_per_user: Basetime=45 in the user's folder, which the clock made
# private to the user, its parent too.
expect_saved_per_user() {
    grep -qx 'Basetime=45' "$config/Varnel.ini" || fail "not saved in $config: $(cat "$config/Varnel.ini" 2>&1)"
    [ "$(stat -c %a "$config")" = 700 ] || fail "$config has mode $(stat -c %a "$config")"
    [ "$(stat -c %a "$home/.config")" = 700 ] || fail "$home/.config has mode $(stat -c %a "$home/.config")"
}

# A folder named in bytes that are not UTF-8: the per-user place, and a
# Varnel.ini standing there is left as it is. The second run saves what
# it loaded, so it must have read 45 from the per-user place.
new_case latin1 "$user"
folder=$tree/$'caf\xe9'
as "$user" mkdir "$folder"
as "$user" cp "$clock" "$folder/tikora"
printf '[Default]\nBasetime=30\n' | as "$user" tee "$folder/Varnel.ini" >/dev/null
run_as "$user" "$folder/tikora"
type_45_and_close
expect_saved_per_user
run_as "$user" "$folder/tikora"
close_clock
grep -qx 'Basetime=45' "$config/Varnel.ini" || fail "45 was not read back: $(cat "$config/Varnel.ini")"
[ "$(cat "$folder/Varnel.ini")" = $'[Default]\nBasetime=30' ] || fail "the file in caf\\xe9 changed"
expect_tree $'caf\xe9/tikora' $'caf\xe9/Varnel.ini' home/.config/tikora/Varnel.ini
echo "$user: a folder named in Latin-1 bytes: per-user"

# A path longer than PATH_MAX, which the system cannot name: the clock is
# started from inside it, by a relative path.
new_case long "$user"
# The inner scripts take their words as arguments, expanded by the inner bash.
# shellcheck disable=SC2016
as "$user" bash -c 'cd "$1" && for _ in $(seq 22); do mkdir "$2" && cd "$2"; done && cp "$3" tikora' \
    - "$tree/cwd" "$long_name" "$clock"
# shellcheck disable=SC2016
run_as "$user" bash -c 'for _ in $(seq 22); do cd "$1"; done && exec env ./tikora' - "$long_name" # bash would name it in full
type_45_and_close
expect_saved_per_user
expect_tree "cwd/$(printf "$long_name/%.0s" $(seq 22))tikora" home/.config/tikora/Varnel.ini
echo "$user: a path of $((22 * 201)) bytes: per-user"

# A package's build, in a folder the user can write: never written there.
new_case package "$user"
as "$user" mkdir "$tree/lib"
as "$user" cp "$package_clock" "$tree/lib/tikora"
run_as "$user" "$tree/lib/tikora"
type_45_and_close
expect_saved_per_user
expect_tree lib/tikora home/.config/tikora/Varnel.ini
echo "$user: a package's build: per-user"

# A read-only Varnel.ini beside the clock is still its settings file: left
# unwritten, and nothing saved elsewhere instead.
new_case readonly-file "$user"
as "$user" mkdir "$tree/lib"
as "$user" cp "$clock" "$tree/lib/tikora"
printf '[Default]\nBasetime=30\n' | as "$user" tee "$tree/lib/Varnel.ini" >/dev/null
chmod 444 "$tree/lib/Varnel.ini"
run_as "$user" "$tree/lib/tikora"
type_45_and_close
[ "$(cat "$tree/lib/Varnel.ini")" = $'[Default]\nBasetime=30' ] || fail "the read-only file changed"
expect_tree lib/tikora lib/Varnel.ini
echo "$user: a read-only file beside the clock: left as it was"

if [ "$(id -u "$user")" = 0 ]; then
    echo "settings_places: passed (as root every folder can be written)"
    exit 0
fi
# A folder the user cannot write, as a system-wide install is: the
# per-user place.
new_case readonly "$user"
mkdir "$tree/lib" # the test's user's, not the clock's
cp "$clock" "$tree/lib/tikora"
chmod 555 "$tree/lib"
run_as "$user" "$tree/lib/tikora"
type_45_and_close
expect_saved_per_user
expect_tree lib/tikora home/.config/tikora/Varnel.ini
echo "$user: a folder the user cannot write: per-user"

# A file the user can write in that folder: saved in place, the same file
# with its other lines, and nothing beside it.
new_case inplace "$user"
mkdir "$tree/lib"
cp "$clock" "$tree/lib/tikora"
printf '; the club night settings\n[Default]\nBasetime=30\nMovetime=5\n' >"$tree/lib/Varnel.ini"
chown "$user" "$tree/lib/Varnel.ini"
chmod 555 "$tree/lib"
inode=$(stat -c %i "$tree/lib/Varnel.ini")
run_as "$user" "$tree/lib/tikora"
type_45_and_close
[ "$(head -n 3 "$tree/lib/Varnel.ini")" = $'; the club night settings\n[Default]\nBasetime=45' ] ||
    fail "not saved in place: $(cat "$tree/lib/Varnel.ini")"
grep -qx 'Movetime=5' "$tree/lib/Varnel.ini" || fail "Movetime was lost: $(cat "$tree/lib/Varnel.ini")"
[ "$(stat -c %i "$tree/lib/Varnel.ini")" = "$inode" ] || fail "the file was replaced, not written in place"
expect_tree lib/tikora lib/Varnel.ini
echo "$user: a writable file in a folder the user cannot write: saved in place"
echo "settings_places: passed"
