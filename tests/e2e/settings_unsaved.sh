#!/usr/bin/env bash
# settings_unsaved.sh CLOCK PACKAGE_CLOCK: files the real clock must not
# corrupt, and changes it cannot keep. A UTF-16 big-endian file is read and
# written back in UTF-16 BE; a file in an encoding the clock does not read
# stays byte for byte. Where no place can keep the change (a file where the
# clock's folder should be, no home folder, and, as root, a read-only stick,
# a configuration folder on a read-only disk or one its user may not write,
# a full configuration disk) the window closes with status 0
# and standard error names the file and the reason. A relative
# XDG_CONFIG_HOME is ignored for ~/.config. The package's build, which always
# keeps its settings in the user's folder, stands for a clock whose own
# folder cannot be written.
# shellcheck source=tests/e2e/x11.sh
source "$(dirname "$0")/x11.sh"
clock=$(realpath "$1") package_clock=$(realpath "$2")

mounts=()
# cleanup exits with the status it finds, so the test's own goes in last,
# with errexit off, as in settings_full_disk.sh.
unmount() {
    local status=$? disk
    for disk in "${mounts[@]}"; do
        umount "$disk" 2>/dev/null || true
    done
    set +e
    (exit "$status")
    cleanup
}
trap unmount EXIT

start_x
# Both named tikora, as installed, which names them in their messages.
install_clock "$package_clock" "$work/package"
package_clock=$work/package/tikora

# new_case NAME: a fresh case folder with a home folder and a working folder.
new_case() {
    tree=$work/cases/$1
    home=$tree/home
    mkdir -p "$home" "$tree/cwd"
}

# run_in_case CLOCK ENV...: starts CLOCK in the case's working folder with
# the case's home, no XDG_CONFIG_HOME unless ENV sets it, and ENV.
run_in_case() {
    local executable=$1
    shift
    cd "$tree/cwd"
    run_clock env -u XDG_CONFIG_HOME HOME="$home" "$@" "$executable"
    cd - >/dev/null
}

# expect_report PATH REASON: the clock's standard error holds the line that
# the change was not saved in PATH, for REASON.
expect_report() {
    local line="tikora: the time control was not saved in $1: $2"
    grep -qxF "$line" "$work/clock.log" || fail "no report '$line' on standard error: $(cat "$work/clock.log")"
}

# expect_unchanged COPY FILE: FILE holds the bytes of COPY.
expect_unchanged() {
    cmp -s "$1" "$2" || fail "$2 changed: $(od -c "$2" | head -n 5)"
}

# utf16 ENCODING: standard input as UTF-16 in ENCODING, CRLF line ends, as
# Windows Notepad saves.
utf16() {
    sed 's/$/\r/' | iconv -f UTF-8 -t "$1"
}

# --- Files the clock must not corrupt ---------------------------------------

# UTF-16 BE with its mark: read (had Basetime=5 not been read, the close would
# write 20), and written back whole in UTF-16 BE, with its CRLF line ends.
new_case utf16be
install_clock "$clock" "$tree/lib"
{ printf '\xFE\xFF'; printf '[Default]\nBasetime=5\n' | utf16 UTF-16BE; } >"$tree/lib/Varnel.ini"
run_in_case "$tree/lib/tikora"
close_clock
{
    printf '\xFE\xFF'
    printf '[Default]\nBasetime=5\nAddtime=10\nAddtimeMoves=40\nMovetime=0\nusetime=no\n' | utf16 UTF-16BE
} >"$tree/expected.ini"
cmp -s "$tree/expected.ini" "$tree/lib/Varnel.ini" ||
    fail "the UTF-16 BE file was not kept in UTF-16 BE: $(od -An -tx1 "$tree/lib/Varnel.ini" | head -n 8)"
! grep -q 'not saved' "$work/clock.log" || fail "a saved close was reported: $(cat "$work/clock.log")"
echo "a UTF-16 BE file: read, and written back in UTF-16 BE"

# Encodings the clock does not read, and UTF-16 that would not come back as
# it was: never written into.
declare -A unreadable=(
    [utf32]="The file is in UTF-32, which the clock does not read"
    [utf16-without-mark]="The file starts with a NUL byte, as UTF-16 or UTF-32 without a byte-order mark does, which the clock does not read"
    [utf16-odd-length]="The file is not valid UTF-16 (an odd length or a lone surrogate), and rewriting it would change bytes that are not the clock's"
)
for name in "${!unreadable[@]}"; do
    new_case "$name"
    install_clock "$clock" "$tree/lib"
    case $name in
    utf32) { printf '\xFF\xFE\0\0'; printf '[Default]\nBasetime=5\n' | utf16 UTF-32LE; } ;;
    utf16-without-mark) printf '[Default]\nBasetime=5\n' | utf16 UTF-16LE ;;
    utf16-odd-length) { printf '\xFF\xFE'; printf '[Default]\nBasetime=5\n' | utf16 UTF-16LE; printf 'x'; } ;;
    esac >"$tree/lib/Varnel.ini"
    cp "$tree/lib/Varnel.ini" "$tree/before.ini"
    run_in_case "$tree/lib/tikora"
    close_clock
    expect_unchanged "$tree/before.ini" "$tree/lib/Varnel.ini"
    expect_report "$(realpath "$tree/lib")/Varnel.ini" "${unreadable[$name]}"
    echo "$name: left as it was, and standard error says why"
done

# --- Places ----------------------------------------------------------------

# A relative XDG_CONFIG_HOME is ignored: the settings go to ~/.config, and
# nothing goes into the working folder.
new_case relative-config-home
run_in_case "$package_clock" XDG_CONFIG_HOME=relative/config
close_clock
grep -qx 'Basetime=20' "$home/.config/tikora/Varnel.ini" || fail "not saved in ~/.config: $(ls -R "$tree")"
[ -z "$(ls -A "$tree/cwd")" ] || fail "the working folder holds $(ls -A "$tree/cwd")"
echo "a relative XDG_CONFIG_HOME: ignored for ~/.config"

# A file where the clock's own configuration folder should be.
new_case config-is-a-file
mkdir -p "$home/.config"
echo 'my notes' >"$home/.config/tikora"
run_in_case "$package_clock"
close_clock
[ "$(cat "$home/.config/tikora")" = 'my notes' ] || fail "the file at ~/.config/tikora changed"
expect_report "$home/.config/tikora/Varnel.ini" "its folder could not be made: Not a directory"
echo ".config/tikora in the home folder a regular file: reported"

# No home folder at all: the defaults, and a word on why nothing is kept.
new_case no-home
cd "$tree/cwd"
run_clock env -u HOME -u XDG_CONFIG_HOME "$package_clock"
cd - >/dev/null
close_clock
line="tikora: the time control was not saved: there is no folder for Varnel.ini (HOME is not set to a folder below the filesystem's root)"
grep -qxF "$line" "$work/clock.log" || fail "no report '$line': $(cat "$work/clock.log")"
[ -z "$(ls -A "$tree/cwd")" ] || fail "the working folder holds $(ls -A "$tree/cwd")"
echo "HOME unset: reported"

if [ "$(id -u)" != 0 ]; then
    echo "settings_unsaved: passed (without the read-only and full disks, which need root to mount)"
    exit 0
fi

# mount_disk FOLDER SIZE: a small tmpfs at FOLDER, unmounted at the end.
mount_disk() {
    mkdir -p "$1"
    mount -t tmpfs -o "size=$2,mode=755" tikora-e2e "$1" || fail "cannot mount a tmpfs at $1"
    mounts=("$1" "${mounts[@]}")
}

# The clock on a read-only stick beside its own settings file.
new_case stick
stick=$tree/stick
mount_disk "$stick" $(($(stat -c %s "$clock") + 256 * 1024))
cp "$clock" "$stick/tikora"
printf '[Default]\r\nBasetime=5\r\n' >"$stick/Varnel.ini"
cp "$stick/Varnel.ini" "$tree/before.ini"
mount -o remount,ro "$stick"
run_in_case "$stick/tikora"
close_clock
expect_unchanged "$tree/before.ini" "$stick/Varnel.ini"
expect_report "$(realpath "$stick")/Varnel.ini" "Read-only file system"
echo "a read-only stick: reported"

# ~/.config on a read-only disk, where root's permissions do not help.
new_case config-read-only
mount_disk "$home/.config" 1m
mount -o remount,ro "$home/.config"
run_in_case "$package_clock"
close_clock
expect_report "$home/.config/tikora/Varnel.ini" "its folder could not be made: Read-only file system"
echo ".config in the home folder read-only: reported"

# ~/.config that its user may not write, as the unprivileged user nobody
# (through setpriv): the clock, the sanitizer's suppressions and the case are
# made readable to it.
new_case config-not-writable
chmod 755 "$work" "$work/cases" "$work/package"
if [[ ${LSAN_OPTIONS:-} =~ suppressions=([^:]+) ]]; then
    cp "${BASH_REMATCH[1]}" "$work/lsan.supp"
    chmod 644 "$work/lsan.supp"
    LSAN_OPTIONS=${LSAN_OPTIONS/"${BASH_REMATCH[1]}"/$work/lsan.supp}
fi
mkdir -p "$home/.config" "$tree/run"
chmod 755 "$tree"
chown -R nobody "$home" "$tree/cwd" "$tree/run"
chmod 555 "$home/.config"
cd "$tree/cwd"
run_clock setpriv --reuid="$(id -u nobody)" --regid="$(id -g nobody)" --clear-groups \
    env -u XDG_CONFIG_HOME HOME="$home" XDG_RUNTIME_DIR="$tree/run" XDG_CACHE_HOME="$tree/run/cache" \
    "$package_clock"
cd - >/dev/null
close_clock
expect_report "$home/.config/tikora/Varnel.ini" "its folder could not be made: Permission denied"
echo ".config in the home folder not writable by its user: reported"

# A full configuration disk: the old file stays, and no temporary file.
new_case config-full
mount_disk "$home/.config" 64k
mkdir "$home/.config/tikora"
printf '[Default]\nBasetime=5\n' >"$home/.config/tikora/Varnel.ini"
cp "$home/.config/tikora/Varnel.ini" "$tree/before.ini"
dd if=/dev/zero of="$home/.config/filler" bs=4k 2>/dev/null || true # until the disk is full
run_in_case "$package_clock"
close_clock
expect_unchanged "$tree/before.ini" "$home/.config/tikora/Varnel.ini"
expect_report "$home/.config/tikora/Varnel.ini" "No space left on device"
[ "$(ls -A "$home/.config/tikora")" = Varnel.ini ] || fail "left: $(ls -A "$home/.config/tikora")"
echo "a full configuration disk: reported"
echo "settings_unsaved: passed"
