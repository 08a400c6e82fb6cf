#!/usr/bin/env bash
# changelog_version.sh SOURCE VERSION: the version and release day that
# cmake/Release.cmake reads from debian/changelog are those Debian's own
# reader finds there, and VERSION, the configured project's, is that version.
# Then a few changelogs of other shapes: each day's form, and versions CMake
# cannot take, which stop the configure.
set -euo pipefail
source_dir=$1 project_version=$2
command -v dpkg-parsechangelog >/dev/null || {
    echo "SKIP: no dpkg-parsechangelog (dpkg-dev) here"
    exit 77
}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# release CHANGELOG: what cmake/Release.cmake reads from CHANGELOG.
release() {
    mkdir -p "$work/tree/cmake" "$work/tree/debian"
    cp "$source_dir/cmake/Release.cmake" "$work/tree/cmake/"
    cp "$1" "$work/tree/debian/changelog"
    cmake -P "$work/tree/cmake/Release.cmake"
}

# agrees CHANGELOG: cmake/Release.cmake and dpkg-parsechangelog read the same.
agrees() {
    local version day debian_version debian_day
    read -r version day < <(release "$1") || fail "cmake/Release.cmake read nothing from $(head -n 1 "$1")"
    debian_version=$(dpkg-parsechangelog -l "$1" -S Version)
    debian_day=$(date -u -d "$(dpkg-parsechangelog -l "$1" -S Date | sed 's/ [-+][0-9]*$//')" +%F)
    [ "$version $day" = "$debian_version $debian_day" ] ||
        fail "cmake/Release.cmake reads $version $day, dpkg-parsechangelog $debian_version $debian_day"
}

agrees "$source_dir/debian/changelog"
read -r version _ < <(release "$source_dir/debian/changelog")
[ "$version" = "$project_version" ] || fail "the project is $project_version, debian/changelog $version"

# entry VERSION DATE: a changelog whose top entry is VERSION of DATE, over the real one.
entry() {
    printf 'tikora (%s) unstable; urgency=medium\n\n  * A change.\n\n -- A Developer <a@example.org>  %s\n\n' "$1" "$2"
    cat "$source_dir/debian/changelog"
}
for case in "0.2.0|Sat, 02 Jan 2027 09:30:00 +0100" "1.10|Tue, 9 Feb 2027 23:59:59 -0800" \
    "2.0.1.4|Fri, 31 Dec 2027 00:00:00 +0000"; do
    entry "${case%%|*}" "${case#*|}" >"$work/changelog"
    agrees "$work/changelog"
done
for bad in 0.2.0-1 0.2.0~rc1 1:0.2.0 v0.2; do
    entry "$bad" "Sat, 02 Jan 2027 09:30:00 +0000" >"$work/changelog"
    if release "$work/changelog" >"$work/out" 2>&1; then
        fail "cmake/Release.cmake took the version $bad: $(cat "$work/out")"
    fi
    grep -q "is not a CMake version" "$work/out" || fail "$bad: $(cat "$work/out")"
done
# The top entry's changes, as the metainfo's release description: one item
# is a paragraph, more are a list; continuation lines join their item, XML's
# specials are escaped, and a line naming who made the changes is left out.
notes() {
    release "$1" >/dev/null
    # shellcheck disable=SC2016 # a variable of CMake, which CMake expands
    printf 'include("%s")\nmessage(NOTICE "${TIKORA_RELEASE_NOTES}")\n' "$work/tree/cmake/Release.cmake" >"$work/notes.cmake"
    cmake -P "$work/notes.cmake" 2>&1
}
one='  * Keys & <things>; with a
    second line.'
two='  [ A Developer ]
  * One; with a semicolon.
  * Two,
    on two lines.'
for case in "$one|<p>Keys &amp; &lt;things&gt;; with a second line.</p>" \
    "$two|<ul><li>One; with a semicolon.</li><li>Two, on two lines.</li></ul>"; do
    printf 'tikora (0.2.0) unstable; urgency=medium\n\n%s\n\n -- A Developer <a@example.org>  Sat, 02 Jan 2027 09:30:00 +0000\n\n' \
        "${case%%|*}" >"$work/changelog"
    cat "$source_dir/debian/changelog" >>"$work/changelog"
    said=$(notes "$work/changelog")
    [ "$said" = "${case#*|}" ] || fail "the release notes of ${case%%|*} are $said, not ${case#*|}"
done
echo "changelog_version: passed"
