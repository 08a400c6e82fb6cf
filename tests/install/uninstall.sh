#!/usr/bin/env bash
# uninstall.sh BUILD FOLDER SOURCE: installs the build into two fresh prefixes
# in FOLDER, one after the other, so that the build's install_manifest.txt
# knows only the second, then removes each: the uninstall script left beside
# the program removes every installed file of its own prefix, whatever was
# installed since, and every folder the installs created there, and keeps the
# player's settings; the build's uninstall target's command, run on the
# second, leaves only the folders that were there before.
set -euo pipefail
build=$1 folder=$2 source=$3

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# What is left under a prefix: files and links, not the folders they were in.
left() { (cd "$1" && find . ! -type d | sort); }
folders() { (cd "$1" && find . -type d | sort | tr '\n' ' '); }

rm -rf "$folder"
first="$folder/first prefix" second=$folder/second
cmake --install "$build" --prefix "$first" >/dev/null || fail "install into the first prefix"
printf '[Default]\nBasetime=45\n' >"$first/lib/tikora/Varnel.ini"
cmake --install "$build" --prefix "$first" >/dev/null || fail "second install into the first prefix"
# A folder of the second prefix that the player had before the install.
mkdir -p "$second/share/icons"
cmake --install "$build" --prefix "$second" >/dev/null || fail "install into the second prefix"
installed=$(left "$second")
[ -n "$installed" ] || fail "nothing installed"

cmake -P "$first/lib/tikora/uninstall.cmake" >/dev/null || fail "uninstall the first prefix"
[ "$(left "$first")" = ./lib/tikora/Varnel.ini ] || fail "left in the first prefix: $(left "$first")"
[ "$(folders "$first")" = ". ./lib ./lib/tikora " ] || fail "folders left in the first prefix: $(folders "$first")"
[ "$(left "$second")" = "$installed" ] || fail "removing the first prefix changed the second"

cmake -D "TIKORA_HOME=$second/lib/tikora" -P "$source/app/Uninstall.cmake" >/dev/null ||
    fail "uninstall the second prefix"
[ -z "$(left "$second")" ] || fail "left in the second prefix: $(left "$second")"
[ "$(folders "$second")" = ". ./share ./share/icons " ] ||
    fail "folders left in the second prefix: $(folders "$second")"

# A second uninstall finds nothing to remove and says so.
if message=$(cmake -D "TIKORA_HOME=$second/lib/tikora" -P "$source/app/Uninstall.cmake" 2>&1); then
    fail "uninstalling twice succeeded"
fi
[[ $message == *"not installed there"* ]] || fail "uninstalling twice: $message"
echo "uninstall: passed"
