#!/usr/bin/env bash
# The installer under Wine, run silently in a fresh prefix as a player
# without administrator rights: the files land in the per-user programs
# folder, with a Start-menu shortcut bearing the clock's icon and an entry in
# Apps & features; the installed clock plays a game with the native style and
# keeps its settings beside itself; the silent uninstall then removes all it
# installed and keeps Varnel.ini.
# shellcheck source=tests/windows/installer.sh
source "$(dirname "$0")/installer.sh"
# shellcheck source=tests/e2e/short_game.sh
source "$windows_tests/../e2e/short_game.sh"

# The zip's files, the installer's list: what the install must put there.
unpack_clock "$work/zip"
expected_files=$(cd "$work/zip" && find . -type f | sort)

install_silently
shortcut="$(unix_folder APPDATA)/Microsoft/Windows/Start Menu/Programs/Tikora.lnk"
[ -f "$home/tikora.exe" ] || fail "no tikora.exe in $home"
installed=$(cd "$home" && find . -type f ! -name uninstall.exe | sort)
[ "$installed" = "$expected_files" ] ||
    fail "installed files differ from the zip's: $(diff <(echo "$expected_files") <(echo "$installed"))"
# The same bytes as the zip's: the same PE time stamps and checksums too.
same_files_as_zip
[ -f "$home/uninstall.exe" ] || fail "no uninstaller"

[ -f "$shortcut" ] || fail "no Start-menu shortcut"
lnk=$(/usr/bin/python3 "$windows_tests/shortcut.py" "$shortcut")
exe_windows=$("$wine" winepath -w "$home/tikora.exe" | tr -d '\r')
for field in target icon; do
    grep -qixF "$field: $exe_windows" <<<"$lnk" || fail "the shortcut's $field is not tikora.exe: $lnk"
done
grep -qixF "working folder: ${exe_windows%\\*}" <<<"$lnk" ||
    fail "the shortcut does not start in the clock's folder: $lnk"

check_value DisplayName Tikora
check_value DisplayVersion "$version"
check_value DisplayIcon "$exe_windows,0"
check_value UninstallString "\"${exe_windows%\\*}\\uninstall.exe\""
check_value QuietUninstallString "\"${exe_windows%\\*}\\uninstall.exe\" /S"
[ -n "$(registry_value Publisher)" ] || fail "Apps & features entry: no publisher"
size=$(registry_value EstimatedSize)
kib=$(($(du -sb "$home" | cut -f1) / 1024))
# Written as a DWORD in KiB: within a tenth of what is on disk.
if [ $((size)) -le $((kib * 9 / 10)) ] || [ $((size)) -ge $((kib * 11 / 10)) ]; then
    fail "Apps & features entry: EstimatedSize $size for $kib KiB on disk"
fi

start_clock_native "$home"
play_short_game
close_clock
grep -qx 'Basetime=20' <(settings_text "$home") || fail "no settings file beside the installed clock"

uninstall_silently
left=$(cd "$home" && find . | sort)
[ "$left" = $'.\n./Varnel.ini' ] || fail "the uninstall left more than Varnel.ini: $left"
[ ! -e "$shortcut" ] || fail "the uninstall left the shortcut"
echo "windows installer: passed"
