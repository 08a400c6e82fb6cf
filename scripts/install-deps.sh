#!/usr/bin/env bash
# Installs the Debian packages that are missing, and only those.
#   install-deps.sh         what building and running the clock need
#   install-deps.sh --test  that, and what the tests, the fuzzing run and the
#                           screenshot need too (clang, GoogleTest, an X server,
#                           the accessibility bus and pyatspi, the script
#                           checker...)
#   install-deps.sh --deb   that, and what building the Debian package needs
# Uses sudo when not run as root. Prints one line: what it installed, or that
# nothing was missing; apt's output goes to build/install-deps.log.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools libgl-dev
    libx11-dev # X11's detectable auto-repeat
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n # the clock's and Qt's translations
    librsvg2-bin # renders the icon theme's PNGs from the SVG
    fonts-liberation
)
if [ "${1:-}" = --test ]; then
    packages+=(
        libgtest-dev
        clang clang-format clang-tidy libclang-rt-14-dev shellcheck
        xvfb xauth openbox xdotool x11-utils x11-xkb-utils imagemagick
        x11-xserver-utils # xset sets the X server's key repeat, xmodmap reads key codes
        ibus ibus-anthy # an input method that composes and commits text
        sway wtype grim qt6-wayland # a headless Wayland session, its keyboard and screen
        desktop-file-utils appstream appstream-util
        qt6-base-private-dev
        dbus-daemon at-spi2-core python3-pyatspi
        orca speech-dispatcher # what the screen reader speaks, written to a file
        espeak-ng              # how long each utterance takes to say
        mount # the full-disk test mounts a small tmpfs
        locales # the translations' tests compile the locales they run in
    )
elif [ "${1:-}" = --deb ]; then
    packages+=(dpkg-dev debhelper fakeroot lintian libgtest-dev qt6-base-private-dev)
elif [ $# -gt 0 ]; then
    echo "usage: $0 [--test | --deb]" >&2
    exit 2
fi

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done
if [ ${#missing[@]} -eq 0 ]; then
    echo "Packages: nothing missing"
    exit 0
fi

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
# apt's own output, hundreds of lines on a fresh machine, goes to a log; a
# failure shows the log's end.
log=$(cd "$(dirname "$0")/.." && pwd)/build/install-deps.log
mkdir -p "$(dirname "$log")"
# Another apt on the machine (an update, another build's install) is waited for.
lock=(-o DPkg::Lock::Timeout=600)
if ! {
    "${sudo[@]}" apt-get "${lock[@]}" update -qq &&
        DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get "${lock[@]}" install -y -qq \
            --no-install-recommends "${missing[@]}" </dev/null
} >"$log" 2>&1; then
    echo "Packages: installing ${missing[*]} FAILED; the end of $log:" >&2
    tail -n 30 "$log" >&2
    exit 1
fi
echo "Packages: installed ${missing[*]} (apt's output is in $log)"
