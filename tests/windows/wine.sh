# shellcheck shell=bash
# Shared by the Wine tests and the cross-built test run: Wine's 64-bit loader
# and a private Wine prefix. Source it.
set -euo pipefail

# Debian's wine wrapper asks for the 32-bit loader; the 64-bit one sits off PATH.
wine_loader() {
    local loader
    loader=$(dpkg -L wine64 2>/dev/null | grep -m 1 '/wine64$') || {
        echo "wine64 is not installed" >&2
        return 1
    }
    echo "$loader"
}

# windows_path PATH: the path as a Windows program sees it, through drive Z:.
windows_path() {
    local path
    path=$(realpath -m "$1")
    echo "Z:${path//\//\\}"
}

# make_prefix FOLDER: a fresh Wine prefix in FOLDER, with Arial and MS Sans
# Serif, which Wine lacks, drawn in the metric-compatible Liberation Sans,
# and text smoothed with ClearType, as Windows 10 and 11 do by default: with
# Wine's own default, Liberation Sans's "!" at 11 pixels, the size of Qt's
# message box font at 96 DPI, is hinted away to nothing. Wine's menu builder
# is off, so that an installer's shortcuts stay in the prefix rather than
# reaching the host's menus.
make_prefix() {
    export WINEPREFIX=$1 WINEDEBUG=${WINEDEBUG:--all}
    export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=;winemenubuilder.exe=d}
    local wine
    wine=$(wine_loader)
    "$wine" wineboot --init >/dev/null 2>&1
    local face
    for face in "Arial" "MS Sans Serif"; do
        "$wine" reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "$face" /t REG_SZ \
            /d "Liberation Sans" /f >/dev/null 2>&1
    done
    local desktop='HKCU\Control Panel\Desktop'
    "$wine" reg add "$desktop" /v FontSmoothing /t REG_SZ /d 2 /f >/dev/null 2>&1
    "$wine" reg add "$desktop" /v FontSmoothingType /t REG_DWORD /d 2 /f >/dev/null 2>&1
    # A server that outlives each program saves starting one per test.
    "$(dirname "$wine")/wineserver64" -p >/dev/null 2>&1 || true
}

# end_prefix: stops the prefix's server, so its folder can go.
end_prefix() {
    "$(dirname "$(wine_loader)")/wineserver64" -k >/dev/null 2>&1 || true
    "$(dirname "$(wine_loader)")/wineserver64" -w >/dev/null 2>&1 || true
}
