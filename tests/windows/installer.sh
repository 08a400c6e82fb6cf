# shellcheck shell=bash
# Shared by the installer's tests: clock.sh, and the installer given as the
# second argument, run in the test's prefix as a player without
# administrator rights, the folder it installs into and its Apps & features
# entry. Source it in place of clock.sh.
# shellcheck source=tests/windows/clock.sh
source "$(dirname "${BASH_SOURCE[0]}")/clock.sh"

setup=$(realpath "$2")
version=$(basename "$setup" -x86_64.exe)
version=${version#tikora-setup-}
wine=$(wine_loader)
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tikora'
home=$(unix_folder LOCALAPPDATA)/Programs/Tikora

# run_setup ARGUMENT...: runs the installer; its status is in $setup_status.
run_setup() {
    setup_status=0
    "$wine" "$(windows_path "$setup")" "$@" >"$work/setup.log" 2>&1 || setup_status=$?
}

# install_silently: the installer with /S, which must succeed.
install_silently() {
    run_setup /S
    [ "$setup_status" -eq 0 ] || fail "the silent install failed with $setup_status: $(cat "$work/setup.log")"
}

# uninstall_silently: the uninstaller with /S, which runs on from a copy of
# itself in the temporary folder; returns once that copy has done its work.
uninstall_silently() {
    "$wine" "$(windows_path "$home/uninstall.exe")" /S >"$work/uninstall.log" 2>&1 ||
        fail "the silent uninstall failed: $(cat "$work/uninstall.log")"
    wait_for "the uninstall" uninstalled
}

uninstalled() {
    [ ! -e "$home/uninstall.exe" ] && ! "$wine" reg query "$uninstall_key"
}

# registry_value NAME: one value of the uninstall entry, as text; nothing
# when it is missing, which the check then names.
registry_value() {
    { "$wine" reg query "$uninstall_key" /v "$1" 2>/dev/null || true; } | tr -d '\r' |
        awk -v name="$1" '$1 == name { $1 = ""; $2 = ""; sub(/^ +/, ""); print }'
}

# check_value NAME VALUE: the uninstall entry's NAME is VALUE.
check_value() {
    local got
    got=$(registry_value "$1")
    [ "$got" = "$2" ] || fail "Apps & features entry: $1 is '$got', not '$2'"
}

# same_files_as_zip: the installed files are the zip's, byte for byte, with
# the uninstaller and the settings file beside them.
same_files_as_zip() {
    local differences
    differences=$(diff -r -q -x uninstall.exe -x Varnel.ini "$work/zip" "$home") ||
        fail "the installed files are not the zip's: $differences"
}
