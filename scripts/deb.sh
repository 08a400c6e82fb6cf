#!/usr/bin/env bash
# Builds the Debian package build/deb/tikora_VERSION_amd64.deb from the tree,
# with Debian's own tools: a copy of the tree goes to build/deb, gets its
# debian/changelog from the version and release day in cmake/Release.cmake,
# and is built by dpkg-buildpackage (debhelper, with dpkg-shlibdeps for the
# dependencies), source package included, running the unit and widget tests
# unless DEB_BUILD_OPTIONS holds nocheck. lintian then checks both packages,
# and any error fails the build; its warnings are printed.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh --deb

read -r version day < <(cmake -P cmake/Release.cmake) || true
[ -n "${day:-}" ] || {
    echo "deb: cmake/Release.cmake names no version and release day" >&2
    exit 1
}
out=build/deb
source_dir=$out/tikora-$version
rm -rf "$out"
mkdir -p "$source_dir"
# The tree as it is, without the builds and the repository.
tar --exclude=./build --exclude=./.git --exclude=./.cache -cf - . | tar -xf - -C "$source_dir"
time=$(LC_ALL=C date -R -u -d "$day 12:00")
sed -e "s/@TIKORA_VERSION@/$version/" -e "s/@TIKORA_RELEASE_TIME@/$time/" debian/changelog.in \
    >"$source_dir/debian/changelog"
rm "$source_dir/debian/changelog.in"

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
