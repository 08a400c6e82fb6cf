#!/usr/bin/env bash
# Proves that the test command passes from a contributor's desktop terminal
# and leaves that desktop as it found it. Builds a throwaway desktop session
# (nothing of this machine's own session is used or changed):
#   a live X server (Xvfb, auditing every client that connects) with a
#   contributor's window on it, exported in DISPLAY; a session bus, and the
#   accessibility bus started on it and switched on, as a desktop with a
#   screen reader has them; dbus-x11 and Qt's GTK theme installed;
#   XDG_CURRENT_DESKTOP=GNOME and the rest of a GNOME session's variables;
#   LANG=de_DE.UTF-8 (compiled into a private locale folder); a home folder
#   with the contributor's own ~/.config/tikora/Varnel.ini and dconf settings.
# There it clones the committed tree into that home and runs the test command
# RUNS times in a row, each timed, then checks that the settings file, the
# dconf settings, the home folder and the accessibility bus are as they were,
# and that no program connected to the desktop's display while the tests ran.
#
#   desktop-check.sh [--runs N] [--keep] [-- COMMAND...]
#     --runs N    run the test command N times (default 1)
#     --keep      leave the desktop's folder in place (printed)
#     COMMAND     run this in the clone in place of bash scripts/test.sh
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD

runs=1 keep=no command=(bash scripts/test.sh)
while [ $# -gt 0 ]; do
    case $1 in
    --runs)
        runs=${2:?--runs needs a number}
        shift 2
        ;;
    --keep)
        keep=yes
        shift
        ;;
    --)
        shift
        command=("$@")
        break
        ;;
    *)
        echo "usage: $0 [--runs N] [--keep] [-- COMMAND...]" >&2
        exit 2
        ;;
    esac
done
[ "$(id -u)" -eq 0 ] || {
    echo "desktop-check: needs root (it installs what a desktop has)" >&2
    exit 2
}

step() { printf '%s desktop-check: %s\n' "$(date +%T)" "$*"; }

desk=$(mktemp -d "${TMPDIR:-/tmp}/tikora-desktop.XXXXXX")
home=$desk/home runtime=$desk/runtime
mkdir -p "$home" "$runtime" "$desk/locale"
chmod 700 "$runtime"

# What a GNOME desktop has installed that the tests meet: dbus-x11 (libdbus
# autolaunches a bus with it), Qt's GTK theme, the accessibility bus, dconf.
packages=(dbus-x11 qt6-gtk-platformtheme at-spi2-core dbus-daemon dconf-service
    dconf-gsettings-backend gsettings-desktop-schemas locales xvfb x11-utils git)
missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
    step "installing ${missing[*]}"
    {
        apt-get -o DPkg::Lock::Timeout=900 update -qq
        DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900 install -y -qq \
            --no-install-recommends "${missing[@]}" </dev/null
    } >"$desk/apt.log" 2>&1 || {
        tail -20 "$desk/apt.log" >&2
        exit 1
    }
fi

pids=()
cleanup() {
    local status=$? pid
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    wait 2>/dev/null || true
    if [ "$keep" = yes ]; then
        echo "desktop-check: the desktop's folder is kept in $desk"
    else
        rm -rf "$desk"
    fi
    exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# The contributor's locale, compiled into a folder of the desktop's own;
# C.UTF-8 beside it, as the locale every test sets.
localedef -i de_DE -f UTF-8 "$desk/locale/de_DE.utf8" 2>"$desk/localedef.log" || {
    cat "$desk/localedef.log" >&2
    exit 1
}
cp -a /usr/lib/locale/C.utf8 "$desk/locale/"

# written FILE LOG: waits up to ten seconds for a server to write FILE, and
# fails with the server's LOG if it does not.
written() {
    for _ in $(seq 100); do
        [ -s "$1" ] && return 0
        sleep 0.1
    done
    cat "$2" >&2
    exit 1
}

# The X server, which prints a line for every client that connects, with its pid.
Xvfb -displayfd 3 -audit 4 -nolisten tcp -noreset -screen 0 1280x1024x24 \
    3>"$desk/display" 2>"$desk/xvfb.log" &
pids+=($!)
written "$desk/display" "$desk/xvfb.log"
display=:$(cat "$desk/display")

# The desktop's session as its terminal hands it down.
session=(PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin HOME="$home" USER=root LOGNAME=root
    SHELL=/bin/bash TERM=xterm-256color LANG=de_DE.UTF-8 LOCPATH="$desk/locale" DISPLAY="$display"
    XDG_RUNTIME_DIR="$runtime" XDG_CURRENT_DESKTOP=GNOME XDG_SESSION_DESKTOP=gnome XDG_SESSION_TYPE=x11
    DESKTOP_SESSION=gnome GNOME_DESKTOP_SESSION_ID=this-is-deprecated GTK_MODULES=gail:atk-bridge
    QT_ACCESSIBILITY=1)
[ -z "${CMAKE_BUILD_PARALLEL_LEVEL:-}" ] || session+=("CMAKE_BUILD_PARALLEL_LEVEL=$CMAKE_BUILD_PARALLEL_LEVEL")
in_session() {
    env -i "${session[@]}" "$@"
}

# Started by env itself, so that each id is the program's to end; the
# programs the bus starts end with it.
env -i "${session[@]}" xmessage -geometry +40+40 "A contributor's window" 2>/dev/null &
pids+=($!)
env -i "${session[@]}" dbus-daemon --session --nofork --print-address=3 3>"$desk/bus" 2>"$desk/bus.log" &
pids+=($!)
written "$desk/bus" "$desk/bus.log"
session+=("DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$desk/bus")")

# a11y_property NAME VALUE: sets the accessibility bus's switch NAME, which
# starts the accessibility bus when it is not running yet.
a11y_property() {
    in_session dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.freedesktop.DBus.Properties.Set string:org.a11y.Status "string:$1" "variant:boolean:$2" >/dev/null
}
# Switched on for the desktop's programs, with no screen reader running: a
# test that switched the screen reader on would show in the dconf settings.
a11y_property IsEnabled true
a11y_property ScreenReaderEnabled false

# The contributor's own things, as they stand before the tests.
mkdir -p "$home/.config/tikora"
printf '[Default]\nBasetime=17\nMovetime=3\n' >"$home/.config/tikora/Varnel.ini"
in_session gsettings set org.gnome.desktop.interface cursor-size 32

# state: what of the desktop must come through the tests unchanged, one
# thing a line; it asks the display too, so never while the tests run.
state() {
    echo "settings file: $(sha256sum <"$home/.config/tikora/Varnel.ini")"
    echo "dconf: $(sha256sum <"$home/.config/dconf/user" 2>&1)"
    local key
    for key in "org.gnome.desktop.a11y.applications screen-reader-enabled" \
        "org.gnome.desktop.interface toolkit-accessibility" "org.gnome.desktop.interface cursor-size"; do
        # shellcheck disable=SC2086 # the schema and the key
        echo "gsettings $key: $(in_session gsettings get $key 2>&1)"
    done
    local address launcher
    address=$(in_session dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress 2>&1 | tr -d ' ')
    launcher=$(in_session dbus-send --session --print-reply=literal --dest=org.freedesktop.DBus \
        /org/freedesktop/DBus org.freedesktop.DBus.GetConnectionUnixProcessID string:org.a11y.Bus 2>&1)
    echo "accessibility bus: $address, launcher${launcher}"
    local socket=${address#unix:path=}
    socket=${socket%%,*}
    echo "accessibility bus socket: $(stat -c '%i %Y' "$socket" 2>&1)"
    echo "accessibility bus answers: $(in_session dbus-send --bus="$address" --print-reply=literal \
        --dest=org.freedesktop.DBus /org/freedesktop/DBus org.freedesktop.DBus.GetId 2>&1 | tr -d ' ')"
    echo "root window: $(in_session xprop -root AT_SPI_BUS 2>&1)"
    echo "clients with windows: $(in_session xlsclients | sort | tr '\n' ' ')"
    echo "home: $(cd "$home" && find . -path ./tikora -prune -o -print | LC_ALL=C sort | tr '\n' ' ')"
}

git diff --quiet HEAD || echo "desktop-check: uncommitted changes are not checked, only HEAD"
git clone --quiet "$repo" "$home/tikora"
state >"$desk/before"
step "a desktop on display $display, bus $(head -n 1 "$desk/bus"), in $desk"
sed 's/^/  /' "$desk/before"

# Every client the X server audits from here on connected during the tests.
clients_before=$(grep -c ' connected from ' "$desk/xvfb.log" || true)
failed=()
for run in $(seq "$runs"); do
    step "${command[*]}, run $run of $runs"
    start=$(date +%s)
    if (cd "$home/tikora" && in_session "${command[@]}") >"$desk/run$run.log" 2>&1 </dev/null; then
        step "run $run passed in $(($(date +%s) - start)) s: $(grep -E '^Tests: [0-9]+ passed' "$desk/run$run.log" || true)"
    else
        tail -40 "$desk/run$run.log" >&2
        failed+=("run $run")
        step "run $run FAILED in $(($(date +%s) - start)) s"
        [ "$keep" = yes ] || cp "$desk/run$run.log" "${TMPDIR:-/tmp}/tikora-desktop-run$run.log"
    fi
done
connected=$(grep ' connected from ' "$desk/xvfb.log" | tail -n +$((clients_before + 1)) || true)

state >"$desk/after"
if ! diff -u "$desk/before" "$desk/after" >"$desk/state.diff"; then
    echo "desktop-check: the desktop changed:" >&2
    cat "$desk/state.diff" >&2
    failed+=("the desktop changed")
fi
if [ -n "$connected" ]; then
    echo "desktop-check: programs of the tests connected to the desktop's display:" >&2
    echo "$connected" >&2
    failed+=("$(wc -l <<<"$connected") connections to the desktop's display")
fi
if [ ${#failed[@]} -gt 0 ]; then
    printf 'desktop-check: FAILED: %s\n' "${failed[@]}" >&2
    exit 1
fi
echo "desktop-check: passed; the desktop is as it was and no test connected to its display"
