#!/usr/bin/env bash
# A close on a full filesystem: the real clock runs from a small tmpfs that is
# full, or has a few kilobytes left; the hand-edited settings file must stay
# byte for byte, no temporary file may be left, and the clock ends normally.
source "$(dirname "$0")/x11.sh"

if [ "$(id -u)" != 0 ]; then
    echo "settings_full_disk: SKIPPED, mounting a tmpfs needs root"
    exit 77
fi
disk="$work/disk"
mkdir -p "$disk"
size=$(($(stat -c %s "$1") + 256 * 1024))
if ! mount -t tmpfs -o "size=$size" tikora-e2e "$disk"; then
    echo "settings_full_disk: SKIPPED, cannot mount a tmpfs here"
    exit 77
fi
# cleanup exits with the status it finds, so the test's own goes in last,
# with errexit off: under it, setting a failing status would end the shell
# before cleanup, leaving the X server running.
unmount() {
    local status=$?
    umount "$disk" 2>/dev/null || true
    set +e
    (exit "$status")
    cleanup
}
trap unmount EXIT

start_x
install_clock "$1" "$disk"

{
    printf '[Default]\nBasetime=5\nusetime=yes\n'
    for i in $(seq 170); do printf '; a line of the notes kept in this file, number %d\n' "$i"; done
} >"$work/edited.ini"

for free_kb in 0 4; do
    cp "$work/edited.ini" "$disk/Varnel.ini"
    rm -f "$disk/filler"
    dd if=/dev/zero of="$disk/filler" bs=4k 2>/dev/null || true # until the disk is full
    [ "$free_kb" = 0 ] || truncate -s "-${free_kb}K" "$disk/filler"
    start_clock "$disk"
    close_clock
    cmp -s "$work/edited.ini" "$disk/Varnel.ini" ||
        fail "with ${free_kb} kB free the file changed: $(wc -c <"$disk/Varnel.ini") bytes"
    left=$(find "$disk" -mindepth 1 -maxdepth 1 ! -name filler ! -name tikora ! -name Varnel.ini -printf '%f\n')
    [ -z "$left" ] || fail "with ${free_kb} kB free a file was left: $left"
done
echo "settings_full_disk: passed"
