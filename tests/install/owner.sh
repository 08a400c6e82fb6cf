#!/usr/bin/env bash
# owner.sh BUILD FOLDER: run as root, the install warns when the prefix is
# outside root's home folder, where a player could not save settings, and
# stays quiet for a prefix inside it. Skipped (77) when not run as root.
set -euo pipefail
build=$1 folder=$2

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

[ "$(id -u)" -eq 0 ] || {
    echo "not root: nothing to check"
    exit 77
}

rm -rf "$folder"
mkdir -p "$folder/home"
# CMake wraps a warning's lines, so its words are compared with single spaces.
output=$(HOME=$folder/home cmake --install "$build" --prefix "$folder/system" 2>&1) || fail "install: $output"
output=$(tr -s ' \n' '  ' <<<"$output")
[[ $output == *"Installed as root into $folder/system"* ]] || fail "no warning for a system prefix: $output"
[[ $output == *"without sudo"* ]] || fail "the warning does not say what to do: $output"

output=$(HOME=$folder/home cmake --install "$build" --prefix "$folder/home/.local" 2>&1) || fail "install: $output"
[[ $output != *Warning* ]] || fail "a warning for root's own prefix: $output"
echo "owner: passed"
