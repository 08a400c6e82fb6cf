#!/usr/bin/env bash
# The cross build's emulator: runs a Windows test program under Wine, with
# the Qt and MinGW run-time DLLs on its search path.
# Usage: run-under-wine.sh QT_PREFIX PROGRAM.exe [ARGUMENT...]
source "$(dirname "$0")/wine.sh"

[ -n "${WINEPREFIX:-}" ] || {
    echo "run-under-wine.sh: set WINEPREFIX to a prefix made for the tests" >&2
    exit 2
}
qt=$1
shift
mingw_dirs=(/usr/lib/gcc/x86_64-w64-mingw32/*-posix /usr/x86_64-w64-mingw32/lib)
search=$(windows_path "$qt/bin")
for dir in "${mingw_dirs[@]}"; do
    search+=";$(windows_path "$dir")"
done
export WINEPATH=$search
QT_PLUGIN_PATH=$(windows_path "$qt/plugins")
export QT_PLUGIN_PATH
# Qt's offscreen platform on Windows reads fonts only from one folder and
# otherwise draws boxes; give it the Liberation fonts the window is judged with.
QT_QPA_FONTDIR=$(windows_path /usr/share/fonts/truetype/liberation)
export QT_QPA_FONTDIR
export WINEDEBUG=${WINEDEBUG:--all}
# Wine keeps QT_ variables from Windows programs, as meant for the host's Qt,
# and passes WINEQT_ ones on without the prefix.
while IFS= read -r name; do
    export "WINE$name=${!name}"
done < <(compgen -e | grep '^QT_')
exec "$(wine_loader)" "$@"
