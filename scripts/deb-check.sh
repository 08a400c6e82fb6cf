#!/usr/bin/env bash
# Proves, as a Debian maintainer would, that the committed tree builds and
# tests itself with nothing but what it declares, in three clean bookworm
# roots made by mmdebstrap from this machine's apt sources:
#   1. A buildd root (what Debian's build daemons start from), with only
#      `apt-get build-dep ./` added: the package is built from a clone, as a
#      plain user, first with the nocheck profile and DEB_BUILD_OPTIONS=nocheck
#      (the smaller build-dep), then with its tests; lintian --pedantic then
#      checks the source and binary packages: no error and no warning. The
#      installed program has no rpath, and the tests ran with parallel='s jobs.
#   2. An apt root with autopkgtest: the built package's autopkgtest, run as
#      a plain user by the null runner inside that root.
#   3. An apt root with only cmake, g++, ninja-build, qt6-base-dev and
#      librsvg2-bin (the icon renderer): a plain
#      `cmake -S . -B build -G Ninja` configures (one message: the tests are
#      left out) and builds the clock; BUILD_TESTING=OFF says nothing; with
#      GoogleTest and the Liberation fonts added, but no Qt private headers,
#      the tests build with one message of their own (and one for each tool
#      of the end-to-end tests that is missing) and pass, those that need the
#      private headers skipping.
# Prints a line with its time for each step, and what failed; keeps the logs
# (printed), always removes the roots. Takes minutes (six with six jobs on a
# fast machine and network): run it by hand, as root, after changing debian/
# or what building needs. Not part of the test command.
#
#   deb-check.sh [--jobs N]   N build and test jobs (default 4)
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD

jobs=4
while [ $# -gt 0 ]; do
    case $1 in
    --jobs)
        jobs=${2:?--jobs needs a number}
        shift 2
        ;;
    *)
        echo "usage: $0 [--jobs N]" >&2
        exit 2
        ;;
    esac
done
[ "$(id -u)" -eq 0 ] || {
    echo "deb-check: needs root (mmdebstrap, chroot and mounts)" >&2
    exit 2
}
needed=()
for tool in mmdebstrap:mmdebstrap readelf:binutils dpkg-source:dpkg-dev cmake:cmake; do
    command -v "${tool%%:*}" >/dev/null || needed+=("${tool#*:}")
done
if [ ${#needed[@]} -gt 0 ]; then
    apt-get -o DPkg::Lock::Timeout=900 update -qq
    DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900 install -y -qq \
        --no-install-recommends "${needed[@]}" </dev/null
fi
git diff --quiet HEAD || echo "deb-check: uncommitted changes are not checked, only HEAD"
read -r version _ < <(cmake -P cmake/Release.cmake)
architecture=$(dpkg-architecture -qDEB_HOST_ARCH)

# shellcheck source=scripts/clean-root.sh
source scripts/clean-root.sh

logs=$(mktemp -d "${TMPDIR:-/tmp}/tikora-deb-check.XXXXXX")
failed=()
trap 'remove_roots; echo "deb-check: the logs are in $logs"' EXIT
trap 'exit 130' INT TERM

started=$SECONDS
step_started=$SECONDS
step() {
    printf '%s deb-check: %s\n' "$(date +%T)" "$*"
    step_started=$SECONDS
}
took() { echo "$((SECONDS - step_started)) s"; }

# check WHAT COMMAND...: runs COMMAND; a failure is noted as WHAT.
check() {
    local what=$1
    shift
    if "$@"; then
        return 0
    fi
    failed+=("$what")
    echo "deb-check: FAILED: $what" >&2
    return 1
}

# logged LOG COMMAND...: runs COMMAND with its output in LOG, whose end is
# shown when it fails.
logged() {
    local log=$1
    shift
    "$@" >"$log" 2>&1 || {
        tail -n 25 "$log" >&2
        echo "(the whole log: $log)" >&2
        return 1
    }
}

apt_in() {
    local root=$1
    shift
    in_root "$root" root DEBIAN_FRONTEND=noninteractive apt-get -y --no-install-recommends "$@"
}

# clone_into ROOT USER: the committed tree, in ~USER/tikora, owned by USER.
clone_into() {
    git clone --quiet "$repo" "$1/home/$2/tikora"
    chown -R "$(stat -c %u:%g "$1/home/$2")" "$1/home/$2/tikora"
}

# --- 1. The package, in a buildd root with its Build-Depends alone ---

build_root=$logs/build-root
home=$build_root/home/builder

# build_package NAME OPTIONS PROFILES: dpkg-buildpackage as the builder, with
# those DEB_BUILD_OPTIONS and DEB_BUILD_PROFILES; the results go to ~/NAME.
build_package() {
    local name=$1
    logged "$logs/$name.log" in_root "$build_root" builder DEB_BUILD_OPTIONS="$2" DEB_BUILD_PROFILES="$3" \
        bash -c 'cd tikora && exec dpkg-buildpackage -us -uc' || return 1
    mkdir "$home/$name"
    mv "$home"/tikora_* "$home"/tikora-dbgsym_* "$home/$name/"
    [ -f "$home/$name/tikora_${version}_$architecture.deb" ] || {
        echo "no tikora_${version}_$architecture.deb was built" >&2
        return 1
    }
}

# no_rpath DEB: the program in the package carries no RPATH or RUNPATH.
no_rpath() {
    local unpacked=$logs/unpacked
    rm -rf "$unpacked"
    dpkg-deb -x "$1" "$unpacked"
    ! readelf -d "$unpacked/usr/bin/tikora" | grep -E 'RPATH|RUNPATH'
}

# parallel_tests LOG: the package's tests ran with the jobs that parallel= gave.
parallel_tests() {
    grep -qE "^\s*ctest .* -j$jobs " "$1" || {
        echo "the package's ctest did not run with -j$jobs:" >&2
        grep -E '^\s*ctest ' "$1" >&2
        return 1
    }
}

lintian_clean() {
    logged "$logs/lintian.log" in_root "$build_root" builder lintian --pedantic --display-info \
        --fail-on error,warning nocheck/tikora_"${version}_$architecture".changes \
        tests/tikora_"${version}_$architecture".changes || return 1
    if [ -s "$logs/lintian.log" ]; then
        echo "lintian, neither error nor warning:"
        sed 's/^/  /' "$logs/lintian.log"
    fi
}

check_package_build() {
    step "1. a buildd root in $build_root"
    logged "$logs/build-root.log" make_root "$build_root" "$logs/mmdebstrap-build.log" --variant=buildd ||
        return 1
    add_user "$build_root" builder 1000
    clone_into "$build_root" builder
    step "1. made in $(took); apt-get build-dep -P nocheck ./"
    logged "$logs/build-dep-nocheck.log" apt_in "$build_root" build-dep -P nocheck /home/builder/tikora/ ||
        return 1
    step "1. building with DEB_BUILD_OPTIONS=nocheck"
    check "the nocheck build" build_package nocheck "nocheck parallel=$jobs" nocheck &&
        step "1. the nocheck build passed in $(took)"
    step "1. apt-get build-dep ./"
    logged "$logs/build-dep.log" apt_in "$build_root" build-dep /home/builder/tikora/ || return 1
    step "1. building with the tests"
    if check "the build with tests" build_package tests "parallel=$jobs" ""; then
        step "1. the build with tests passed in $(took)"
        check "the package's tests, -j$jobs" parallel_tests "$logs/tests.log"
        check "no rpath in /usr/bin/tikora" no_rpath "$home/tests/tikora_${version}_$architecture.deb"
    fi
    [ -d "$home/nocheck" ] && [ -d "$home/tests" ] || return 0
    step "1. lintian --pedantic on both builds"
    logged "$logs/lintian-install.log" apt_in "$build_root" install lintian || return 1
    check "lintian" lintian_clean && step "1. lintian: no error or warning, in $(took)"
}

check "the package build" check_package_build || true

# --- 2. The autopkgtest, in an apt root, as a plain user ---

test_root=$logs/test-root
check_autopkgtest() {
    local built=$home/tests
    [ -f "$built/tikora_${version}_$architecture.deb" ] || {
        echo "no package to test" >&2
        return 1
    }
    step "2. an apt root with autopkgtest in $test_root"
    logged "$logs/test-root.log" make_root "$test_root" "$logs/mmdebstrap-test.log" --variant=apt \
        --include=autopkgtest || return 1
    add_user "$test_root" player 1000
    mkdir "$test_root/srv/check"
    cp "$built"/tikora_"${version}"* "$test_root/srv/check/"
    dpkg-source --no-check -x "$built/tikora_$version.dsc" "$test_root/srv/check/source" >/dev/null
    step "2. made in $(took); autopkgtest --user=player ... -- null"
    logged "$logs/autopkgtest.log" in_root "$test_root" root autopkgtest --user=player \
        --output-dir=/srv/check/out "/srv/check/tikora_${version}_$architecture.deb" /srv/check/source/ \
        -- null || return 1
    step "2. autopkgtest passed in $(took): $(tr -s ' ' <"$test_root/srv/check/out/summary" | paste -sd ',' -)"
}
check "the autopkgtest" check_autopkgtest || true

# --- 3. A plain cmake, with the program's build packages alone ---

plain_root=$logs/plain-root
# configure_says FOLDER COUNT WHERE OPTION...: configures in FOLDER, which
# gives no error and exactly COUNT warnings from WHERE (a file, or "" for
# any), and shows them.
configure_says() {
    local folder=$1 count=$2 where=$3 log=$logs/configure-$1.log
    shift 3
    logged "$log" in_root "$plain_root" player cmake -S tikora -B "tikora/$folder" -G Ninja "$@" || return 1
    [ "$(grep -c "^CMake Warning${where:+ at $where}" "$log")" -eq "$count" ] || {
        echo "configuring $folder gave other than $count warnings${where:+ from $where}:" >&2
        cat "$log" >&2
        return 1
    }
    awk -v start="CMake Warning${where:+ at $where}" \
        'index($0, start) == 1 {shown = 1} shown {print "  " $0} /^$/ {shown = 0}' "$log"
}

builds() {
    logged "$logs/build-$1.log" in_root "$plain_root" player cmake --build "tikora/$1" -j "$jobs"
}

reports_version() {
    local said
    said=$(in_root "$plain_root" player QT_QPA_PLATFORM=offscreen tikora/build/app/tikora --version)
    [ "$said" = "Tikora $version" ] || {
        echo "the built clock says '$said'" >&2
        return 1
    }
}

unit_and_widget_tests() {
    logged "$logs/ctest.log" in_root "$plain_root" player ctest --test-dir tikora/build-tests -j "$jobs" \
        --label-exclude 'e2e|install' || return 1
    grep -E 'tests passed|Skipped' "$logs/ctest.log" | sed 's/^/  /'
    # What the private headers serve skips, and says so.
    grep -q 'Skipped' "$logs/ctest.log" || {
        echo "no test skipped without Qt's private headers" >&2
        return 1
    }
}

check_plain_cmake() {
    step "3. an apt root with cmake, g++, ninja-build, qt6-base-dev and librsvg2-bin in $plain_root"
    logged "$logs/plain-root.log" make_root "$plain_root" "$logs/mmdebstrap-plain.log" --variant=apt \
        --include=cmake,g++,ninja-build,qt6-base-dev,librsvg2-bin || return 1
    add_user "$plain_root" player 1000
    clone_into "$plain_root" player
    step "3. made in $(took); cmake -S . -B build -G Ninja"
    check "plain cmake: configure" configure_says build 1 "" || return 1
    check "plain cmake: build" builds build && check "plain cmake: the clock's version" reports_version &&
        step "3. configured and built the clock in $(took)"
    check "plain cmake: BUILD_TESTING=OFF" configure_says build-off 0 "" -DBUILD_TESTING=OFF
    step "3. adding libgtest-dev and fonts-liberation, without qt6-base-private-dev"
    logged "$logs/plain-gtest.log" apt_in "$plain_root" install libgtest-dev fonts-liberation || return 1
    check "plain cmake with GoogleTest: configure" configure_says build-tests 1 tests/CMakeLists.txt || return 1
    check "plain cmake with GoogleTest: build" builds build-tests || return 1
    step "3. built the tests in $(took); running the unit and widget tests"
    check "plain cmake with GoogleTest: tests" unit_and_widget_tests && step "3. tests passed in $(took)"
}
check "the plain cmake" check_plain_cmake || true

if [ ${#failed[@]} -gt 0 ]; then
    printf 'deb-check: FAILED: %s\n' "${failed[@]}" >&2
    exit 1
fi
echo "deb-check: passed in $((SECONDS - started)) s"
