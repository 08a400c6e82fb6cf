#!/usr/bin/env bash
# tree.sh BUILD PREFIX: installs the build into a fresh PREFIX and checks the
# layout: the executable in a folder of its own, where its settings file will
# sit, reached through a relative link from bin/; the desktop entry starting it
# by its absolute path; the icons, the metainfo, the manual page, the README
# and the player's manual in their standard places.
set -euo pipefail
build=$1 prefix=$2
id=io.github.tikora.Tikora

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix" || fail "cmake --install"

[[ -f $prefix/lib/tikora/tikora && -x $prefix/lib/tikora/tikora ]] || fail "no executable lib/tikora/tikora"
[ -L "$prefix/bin/tikora" ] || fail "bin/tikora is not a link"
[ "$(readlink "$prefix/bin/tikora")" = ../lib/tikora/tikora ] ||
    fail "bin/tikora points to $(readlink "$prefix/bin/tikora"), not ../lib/tikora/tikora"
[ "$prefix/bin/tikora" -ef "$prefix/lib/tikora/tikora" ] || fail "bin/tikora does not reach the executable"

for file in share/applications/$id.desktop share/icons/hicolor/scalable/apps/$id.svg \
    share/icons/hicolor/{16x16,22x22,24x24,32x32,48x48,64x64,128x128,256x256}/apps/$id.png \
    share/metainfo/$id.metainfo.xml share/man/man1/tikora.1 share/doc/tikora/{README,manual}.md; do
    [ -s "$prefix/$file" ] || fail "$file is not installed"
done
[ ! -e "$prefix/lib/tikora/Varnel.ini" ] || fail "the install shipped a settings file"

exec_line=$(grep '^Exec=' "$prefix/share/applications/$id.desktop")
[ "$exec_line" = "Exec=\"$prefix/bin/tikora\"" ] || fail "desktop entry: $exec_line"
grep -qx "Icon=$id" "$prefix/share/applications/$id.desktop" || fail "desktop entry names another icon"

# Installing again over the same prefix works, keeps the link and leaves the
# user's settings as they are.
settings=$'[Default]\nBasetime=45'
printf '%s\n' "$settings" >"$prefix/lib/tikora/Varnel.ini"
cmake --install "$build" --prefix "$prefix" >/dev/null || fail "second cmake --install"
[ "$prefix/bin/tikora" -ef "$prefix/lib/tikora/tikora" ] || fail "the link is lost by a second install"
[ "$(cat "$prefix/lib/tikora/Varnel.ini")" = "$settings" ] || fail "a second install changed the settings"
rm "$prefix/lib/tikora/Varnel.ini"
echo "install tree: passed"
