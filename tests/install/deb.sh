#!/usr/bin/env bash
# deb.sh SOURCE: the Debian package as a player meets it. Builds it with
# scripts/deb.sh, installs it on this machine with apt-get, checks that the
# program has no rpath and tells the package's version, starts it as a
# plain user through its menu entry's Exec line, changes the start time,
# closes it and starts it again, and finds the time control kept in that
# user's configuration folder. apt-get remove, and after a second install
# apt-get purge, take away every file dpkg -L listed and every folder the
# install created, and leave the user's settings. The machine is left as it
# was found, also when the test fails; one run at a time installs, machine-wide.
# Skips (77) where it cannot install packages.
# shellcheck source=tests/e2e/x11.sh
source "$(dirname "$0")/../e2e/x11.sh"
source_dir=$1
id=io.github.tikora.Tikora

skip() {
    echo "SKIP: $*"
    exit 77
}
[ "$(id -u)" -eq 0 ] || skip "installing a package on this machine needs root"
for tool in apt-get dpkg-deb flock setpriv readelf; do
    command -v "$tool" >/dev/null || skip "no $tool here"
done

# Without the package build's own run of the unit tests: the test command
# runs them already, with the sanitizers.
DEB_BUILD_OPTIONS="nocheck ${DEB_BUILD_OPTIONS:-}" DEB_BUILD_PROFILES=nocheck \
    bash "$source_dir/scripts/deb.sh" >"$work/deb.log" 2>&1 || fail "scripts/deb.sh: $(tail -n 20 "$work/deb.log")"
read -r version _ < <(cmake -P "$source_dir/cmake/Release.cmake")
package=$(realpath "$source_dir/build/deb/tikora_${version}_$(dpkg-architecture -qDEB_HOST_ARCH).deb")

# Runs in other worktrees install the same package: one at a time.
exec 9>/run/lock/tikora-deb-test.lock
flock -w 900 9 || fail "another run held the package test's lock for 15 minutes"

installed() { dpkg-query -W -f='${db:Status-Abbrev}' tikora 2>/dev/null | grep -q '^.i'; }
known() { [ -n "$(dpkg-query -W -f='${db:Status-Abbrev}' tikora 2>/dev/null | tr -d ' un')" ]; }
known && skip "a tikora package is already on this machine; the test does not replace it"
[ ! -e /usr/bin/tikora ] || skip "/usr/bin/tikora exists outside any package"

apt() { DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 -y -qq "$@" </dev/null; }
# What the install adds besides the clock, so that exactly that is taken away again.
mapfile -t added < <(apt-get install --simulate --no-install-recommends "$package" 2>/dev/null |
    awk '/^Inst / && $2 != "tikora" {print $2}')

# Runs at exit, before the X server and the test's folder go: a failed
# removal must not keep them.
restore() {
    local status=$?
    set +e
    if known; then
        apt purge tikora >/dev/null 2>&1 || echo "could not purge tikora" >&2
    fi
    if [ ${#added[@]} -gt 0 ]; then
        apt purge "${added[@]}" >/dev/null 2>&1 || echo "could not purge ${added[*]}" >&2
    fi
    (exit "$status")
    cleanup
}
trap restore EXIT

# The player: nobody, with a home folder of its own in the test's folder.
chmod 755 "$work"
home=$work/home runtime=$work/runtime
mkdir -p "$home" "$runtime"
chown nobody:nogroup "$home" "$runtime"
chmod 700 "$runtime"
settings=$home/.config/tikora/Varnel.ini

# The package's folders that are there before it: those alone may stay.
mapfile -t paths < <(dpkg-deb --fsys-tarfile "$package" | tar -t | sed 's|^\./|/|; s|/$||' | grep -v '^\.\?$')
existing=()
for path in "${paths[@]}"; do
    [ -e "$path" ] && existing+=("$path")
done

install_package() {
    apt install --no-install-recommends "$package" >"$work/apt.log" 2>&1 || fail "apt-get install: $(cat "$work/apt.log")"
    installed || fail "tikora is not installed after apt-get install"
    mapfile -t listed < <(dpkg -L tikora | grep -v '^/\.$')
    [ ${#listed[@]} -eq ${#paths[@]} ] || fail "dpkg -L lists ${#listed[@]} paths, the package holds ${#paths[@]}"
}

# removed_cleanly HOW: nothing of the package is left but the folders that were there before.
removed_cleanly() {
    local path
    ! installed || fail "tikora is still installed after apt-get $1"
    for path in "${listed[@]}"; do
        [ -e "$path" ] || [ -L "$path" ] || continue
        [[ " ${existing[*]} " == *" $path "* ]] || fail "apt-get $1 left $path"
    done
    grep -qx 'Basetime=45' "$settings" || fail "apt-get $1 changed the user's settings: $(cat "$settings" 2>&1)"
}

# run_as_player: starts the clock as the player, by the installed menu entry's
# Exec line, which holds no field codes.
run_as_player() {
    local exec_line
    exec_line=$(sed -n 's/^Exec=//p' "/usr/share/applications/$id.desktop")
    [[ $exec_line != *%* ]] || fail "the Exec line has field codes: $exec_line"
    local -a command
    read -ra command <<<"$exec_line"
    # setpriv runs the command in its own process, which the window names.
    run_clock setpriv --reuid=nobody --regid=nogroup --clear-groups \
        env -i HOME="$home" XDG_RUNTIME_DIR="$runtime" DISPLAY="$DISPLAY" PATH=/usr/bin:/bin \
        LANG=C.UTF-8 QT_QPA_PLATFORM=xcb "${command[@]}"
}

install_package
# The program finds its libraries where the system keeps them, with no rpath
# of its own, and tells the package's version.
! readelf -d /usr/bin/tikora | grep -E 'RPATH|RUNPATH' || fail "/usr/bin/tikora carries an rpath"
[ "$(dpkg-query -W -f='${Version}' tikora)" = "$version" ] || fail "the package is not version $version"
said=$(QT_QPA_PLATFORM=offscreen /usr/bin/tikora --version 2>&1) || fail "tikora --version: $said"
[ "$said" = "Tikora $version" ] || fail "tikora --version says $said, the package is $version"
# The installed entry and metainfo as the desktop and software centres read them.
desktop-file-validate "/usr/share/applications/$id.desktop" || fail "the installed desktop entry is not valid"
appstreamcli validate --pedantic --no-net "/usr/share/metainfo/$id.metainfo.xml" >"$work/appstream.log" 2>&1 ||
    fail "the installed metainfo: $(cat "$work/appstream.log")"
appstream-util validate --nonet "/usr/share/metainfo/$id.metainfo.xml" >"$work/appstream.log" 2>&1 ||
    fail "the installed metainfo: $(cat "$work/appstream.log")"
man -w tikora >/dev/null 2>&1 || fail "man finds no page tikora"
# The README and the player's manual, where the manual page says they are.
see_also=$(MANWIDTH=1000 man tikora 2>/dev/null | sed -n '/^SEE ALSO/,$p')
for file in README.md manual.md; do
    [ -s "/usr/share/doc/tikora/$file" ] || fail "the package has no /usr/share/doc/tikora/$file"
    [[ $see_also == *"$file"* ]] || fail "the manual page's SEE ALSO does not name $file: $see_also"
done
[[ $see_also == *"/usr/share/doc/tikora"* ]] || fail "the manual page's SEE ALSO names no /usr/share/doc/tikora: $see_also"
start_x 1024x768
run_as_player
type_start_time 4 5
close_clock
grep -qx 'Basetime=45' "$settings" || fail "first run's settings in $settings: $(cat "$settings" 2>&1)"
[ "$(stat -c %U "$settings")" = nobody ] || fail "the settings file is not the player's own"
run_as_player
close_clock
grep -qx 'Basetime=45' "$settings" || fail "second run's settings: $(cat "$settings")"
[ ! -e /usr/bin/Varnel.ini ] || fail "a settings file appeared beside the program"

apt remove tikora >"$work/apt.log" 2>&1 || fail "apt-get remove: $(cat "$work/apt.log")"
removed_cleanly remove
install_package
apt purge tikora >"$work/apt.log" 2>&1 || fail "apt-get purge: $(cat "$work/apt.log")"
removed_cleanly purge
known && fail "dpkg still knows tikora after apt-get purge"
echo "deb: passed"
