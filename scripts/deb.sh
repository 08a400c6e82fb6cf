#!/usr/bin/env bash
# Builds the Debian package build/deb/tikora_VERSION_amd64.deb from the tree,
# with Debian's own tools: a copy of the tree goes to build/deb and is built
# by dpkg-buildpackage (debhelper, with dpkg-shlibdeps for the dependencies),
# source package included, running the unit and widget tests unless
# DEB_BUILD_OPTIONS holds nocheck. The version is the top entry's of
# debian/changelog. lintian then checks both packages, and any error fails
# the build; its warnings are printed. scripts/deb-check.sh builds it as
# Debian's build daemons do, in a clean root.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh --deb

read -r version _ < <(cmake -P cmake/Release.cmake)
out=build/deb
source_dir=$out/tikora-$version
rm -rf "$out"
mkdir -p "$source_dir"
# The tree as it is, without the builds and the repository.
tar --exclude=./build --exclude=./.git --exclude=./.cache -cf - . | tar -xf - -C "$source_dir"

(cd "$source_dir" && dpkg-buildpackage -us -uc -j4) >"$out/build.log" 2>&1 || {
    tail -n 15 "$out/build.log" >&2
    echo "deb: dpkg-buildpackage failed; the whole log is $out/build.log" >&2
    exit 1
}
architecture=$(dpkg-architecture -qDEB_HOST_ARCH)
package=$out/tikora_${version}_$architecture.deb
[ -f "$package" ] || {
    echo "deb: no $package was built" >&2
    exit 1
}

lintian --fail-on error --display-info "$out/tikora_${version}_$architecture.changes" || {
    echo "deb: lintian found errors" >&2
    exit 1
}
echo "deb: $package"
