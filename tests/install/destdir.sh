#!/usr/bin/env bash
# destdir.sh BUILD FOLDER: cmake --install with DESTDIR stages the clock under
# a folder that does not exist yet, and under one that exists with a folder of
# the prefix in it, and ends; the list the uninstall reads names the folders
# the install made inside the prefix, every one of them, and neither the
# prefix nor any folder above it, which are the target machine's own.
set -euo pipefail
build=$1 folder=$2
prefix=/home/player/.local

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# listed_folders STAGE: the folders installed-files.txt names, as the target sees them.
listed_folders() {
    local path
    while IFS= read -r path; do
        if [[ -d $1$path && ! -L $1$path ]]; then
            echo "$path"
        fi
    done <"$1$prefix/lib/tikora/installed-files.txt" | sort
}

# made_folders STAGE BEFORE...: the folders inside the prefix but those BEFORE.
made_folders() {
    local stage=$1
    shift
    (cd "$stage" && find ".$prefix" -mindepth 1 -type d | sed 's|^\.||') |
        grep -vxF -f <(printf '%s\n' "$@") | sort
}

# stage STAGE BEFORE...: installs into STAGE, where the folders BEFORE were.
stage() {
    local stage=$1
    shift
    DESTDIR=$stage cmake --install "$build" --prefix "$prefix" >"$folder/install.log" 2>&1 ||
        fail "DESTDIR=$stage cmake --install: $(cat "$folder/install.log")"
    [ -x "$stage$prefix/lib/tikora/tikora" ] || fail "nothing installed under $stage"
    local listed made
    listed=$(listed_folders "$stage")
    made=$(made_folders "$stage" "$@")
    [ "$listed" = "$made" ] || fail "under $stage the list names the folders
$listed
but the install made
$made"
}

rm -rf "$folder"
mkdir -p "$folder"
stage "$folder/new/stage" /none
existing=$folder/existing
mkdir -p "$existing$prefix/share"
stage "$existing" "$prefix/share"
echo "destdir: passed"
