# shellcheck shell=bash
# Shared by the Wine end-to-end tests: the X server and the ways a person
# drives the window come from the Linux end-to-end helpers; here the clock is
# the Windows program from the zip, unpacked into a temporary folder and run
# by Wine in a prefix of its own, on a private X server. Source it; the zip
# is the first argument.
windows_tests=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=tests/e2e/x11.sh
source "$windows_tests/../e2e/x11.sh"
# shellcheck source=tests/windows/wine.sh
source "$windows_tests/wine.sh"

zip=$(realpath "$1")
# Wine turns Unix file names into Windows ones through the locale.
export LC_ALL=C.UTF-8

# The prefix's server goes before the folders it lives in.
wine_cleanup() {
    local status=$?
    end_prefix
    set +e
    (exit "$status")
    cleanup
}
trap wine_cleanup EXIT

# Wine's desktop process, started with the prefix, keeps the display it found.
start_x 1280x1024
make_prefix "$work/prefix"

# unpack_clock FOLDER: the zip's contents as a player unzips them, in FOLDER.
unpack_clock() {
    rm -rf "$work/unpacked"
    unzip -q "$zip" -d "$work/unpacked"
    mkdir -p "$(dirname "$1")"
    mv "$work/unpacked/tikora" "$1"
}

# start_clock FOLDER: runs FOLDER/tikora.exe and waits for its window to take the focus.
start_clock() {
    run_clock "$(wine_loader)" "$(windows_path "$1/tikora.exe")"
}

# start_clock_native FOLDER: start_clock, and fails unless the clock loaded
# the native style plugin from its styles folder, as Wine's loader log shows.
start_clock_native() {
    WINEDEBUG=+loaddll start_clock "$1"
    grep -qiE 'Loaded L".*\\\\styles\\\\qwindowsvistastyle\.dll"' "$work/clock.log" ||
        fail "the clock in $1 did not load its native style plugin"
}

# unix_folder VARIABLE: the Unix path of a Windows environment folder.
unix_folder() {
    local wine folder
    wine=$(wine_loader)
    folder=$("$wine" cmd /c echo "%$1%" | tr -d '\r')
    "$wine" winepath -u "$folder" | tr -d '\r'
}

# crop GEOMETRY NAME: the window's picture inside GEOMETRY (WxH+X+Y), kept as NAME.
crop() {
    import -window "$window" -crop "$1" +repage "$work/$2.png"
}

# same_picture A B: whether two crops are the same, pixel for pixel.
same_picture() {
    [ "$(compare -metric AE "$work/$1.png" "$work/$2.png" null: 2>&1)" = 0 ]
}

# The settings file with its line ends made Unix ones.
settings_text() {
    tr -d '\r' <"$1/Varnel.ini"
}
