#!/usr/bin/env bash
# Builds the clock for 64-bit Windows and packs it with cpack as a zip a
# player unzips and starts, and as an installer:
#   scripts/windows.sh        builds build/windows/tikora-windows-x86_64.zip and
#                             build/windows/tikora-setup-VERSION-x86_64.exe
#   scripts/windows.sh test   also runs the tests under Wine
# Qt has no MinGW packages in Debian, so Qt Base is cross-built once from
# Debian's own source into a cache folder outside the repository.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

mode=${1:-build}
case $mode in build | test) ;; *)
    echo "usage: $0 [test]" >&2
    exit 2
    ;;
esac

triplet=x86_64-w64-mingw32
toolchain=$root/cmake/mingw-w64-x86_64.cmake
cache=${TIKORA_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tikora}
build=build/windows
jobs=${JOBS:-6}
qt_jobs=${QT_JOBS:-10}

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
apt_get() {
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 "$@" </dev/null
}

install_packages() {
    local packages=(
        cmake ninja-build unzip dpkg-dev
        qt6-base-dev qt6-base-dev-tools googletest
        qt6-tools-dev qt6-l10n-tools qt6-translations-l10n locales
        g++-mingw-w64-x86-64-posix wine64 nsis librsvg2-bin python3-pefile
        xvfb xauth openbox xdotool x11-utils x11-xkb-utils imagemagick fonts-liberation
    )
    local missing=() package
    for package in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
            missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return
    echo "Installing: ${missing[*]}"
    apt_get update -qq
    apt_get install -y -qq --no-install-recommends "${missing[@]}"
}

# Debian's qt6-base source, fetched through a private list of deb-src lines
# made from the machine's own sources, so the machine's apt setup is untouched.
fetch_qt_source() {
    local into=$1 apt_dir=$1/apt
    mkdir -p "$apt_dir/parts" "$apt_dir/lists/partial"
    shopt -s nullglob
    local file
    for file in /etc/apt/sources.list.d/*.sources; do
        sed 's/^Types:.*/Types: deb-src/' "$file" >"$apt_dir/parts/$(basename "$file")"
    done
    for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -f "$file" ] && sed -n 's/^deb \(.*\)/deb-src \1/p' "$file" >>"$apt_dir/parts/own.list"
    done
    shopt -u nullglob
    local options=(-o Dir::Etc::SourceList=/dev/null -o Dir::Etc::SourceParts="$apt_dir/parts"
        -o Dir::State::Lists="$apt_dir/lists")
    apt_get "${options[@]}" update -qq
    (cd "$into" && apt-get "${options[@]}" source --download-only "qt6-base=$qt_version")
    # apt checked the files against the signed archive index; the uploader's
    # key is not on the machine, so dpkg-source does not check it again.
    (cd "$into" && dpkg-source --no-check -x ./qt6-base_*.dsc qtbase)
}

# The host's Qt tools of the same version (moc, rcc, uic) serve the cross build.
host_cmake_dir() {
    echo "/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake"
}

# Core, Gui, Widgets, the Windows platform plugin, and for the tests Qt Test
# and the offscreen plugin. Tablet events are off because Debian's source
# leaves out the third-party wintab.h; the Windows plugin of this Qt does not
# compile without OpenGL, so OpenGL stays on (loaded dynamically). The image
# format plugins are not needed: the icon is a PNG, which Qt Gui reads itself.
qt_options=(
    -DCMAKE_BUILD_TYPE=Release
    -DBUILD_SHARED_LIBS=ON -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF
    -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF
    -DFEATURE_gif=OFF -DFEATURE_ico=OFF -DFEATURE_jpeg=OFF
    -DFEATURE_tabletevent=OFF -DINPUT_opengl=desktop
)

# The cached Qt is kept per version and per set of options and toolchain, so
# a change to either builds a fresh one.
qt_cache_name() {
    local digest
    digest=$({
        printf '%s\n' "${qt_options[@]}"
        cat "$toolchain"
    } | sha256sum | cut -c1-12)
    echo "qt-${qt_version%%+*}-$triplet-$digest"
}

build_qt() {
    local prefix=$1 work=$cache/qt-work
    [ -f "$prefix/.complete" ] && return
    rm -rf "$work" "$prefix"
    mkdir -p "$work"
    fetch_qt_source "$work"
    local started=$SECONDS
    cmake -S "$work/qtbase" -B "$work/build" -G Ninja -Wno-dev \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_INSTALL_PREFIX="$prefix" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="$(host_cmake_dir)" \
        "${qt_options[@]}"
    cmake --build "$work/build" --parallel "$qt_jobs"
    cmake --install "$work/build"
    echo "Qt Base built in $((SECONDS - started)) s" | tee "$prefix/.complete"
    rm -rf "$work"
}

# The clock, its tests and nothing else, against the cross-built Qt; the
# tests run through Wine, which ctest calls as the cross build's emulator.
# build_tikora TARGET [FOLDER]: in FOLDER, $build by default.
build_tikora() {
    local target=$1 folder=${2:-$build}
    cmake -S . -B "$folder/cross" -G Ninja -Wno-dev \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_PREFIX_PATH="$qt" -DCMAKE_FIND_ROOT_PATH="$qt" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="$(host_cmake_dir)" \
        -DTIKORA_BUILD_BENCH=OFF -DTIKORA_QT_SOURCE_VERSION="$qt_version" \
        -DCMAKE_CROSSCOMPILING_EMULATOR="$root/tests/windows/run-under-wine.sh;$qt"
    cmake --build "$folder/cross" --parallel "$jobs" --target "$target"
}

# The zip and the installer, both made by cpack from the install rules
# (app/windows/Package.cmake), which also check the libraries' notices.
pack() {
    rm -rf "$zip" "$setup" "$build/_CPack_Packages"
    cpack --config "$build/cross/CPackConfig.cmake" -B "$build"
    echo "Packed $zip ($(stat -c %s "$zip") bytes) and $setup ($(stat -c %s "$setup") bytes):"
    unzip -Z1 "$zip" | grep -v '/$' | sed 's|^tikora/|  |' | sort
}

# The tree built again from nothing in a second folder, and packed: the zip
# is the same, byte for byte.
same_zip_again() {
    local again=$build/again
    rm -rf "$again"
    build_tikora tikora "$again"
    cpack -G ZIP --config "$again/cross/CPackConfig.cmake" -B "$again" >"$again/cpack.log" ||
        { cat "$again/cpack.log" >&2; return 1; }
    if ! cmp "$zip" "$again/$(basename "$zip")"; then
        echo "A second build of the same tree gave another zip" >&2
        return 1
    fi
    echo "A second build of the same tree gave the same zip"
    rm -rf "$again"
}

# Every group runs even when an earlier one fails; the run fails if any did.
run_tests() {
    build_tikora all
    local failed=()
    test_prefix=$(mktemp -d)
    # shellcheck source=tests/windows/wine.sh
    source tests/windows/wine.sh
    trap 'end_prefix; rm -rf "$test_prefix"' EXIT
    unset DISPLAY WAYLAND_DISPLAY # the unit tests' prefix draws offscreen, on no one's desktop
    make_prefix "$test_prefix"
    QT_QPA_PLATFORM=offscreen ctest --test-dir "$build/cross" --output-on-failure \
        --timeout 300 -j "$jobs" || failed+=("unit and widget tests")
    end_prefix
    unzip -q -o "$zip" -d "$test_prefix"
    /usr/bin/python3 tests/windows/resources.py "$test_prefix/tikora/tikora.exe" "$version" ||
        failed+=("resources.py")
    /usr/bin/python3 tests/windows/binaries.py "$test_prefix/tikora" "$release_epoch" ||
        failed+=("binaries.py")
    same_zip_again || failed+=("the same zip from a second build")
    local script
    for script in tests/windows/e2e-*.sh; do
        bash "$script" "$zip" "$setup" || failed+=("$(basename "$script")")
    done
    if [ ${#failed[@]} -gt 0 ]; then
        printf 'FAILED under Wine: %s\n' "${failed[@]}" >&2
        return 1
    fi
    echo "All Windows tests passed under Wine"
}

install_packages
qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
qt=$cache/$(qt_cache_name)
zip=$build/tikora-windows-x86_64.zip
build_qt "$qt"
cat "$qt/.complete"
build_tikora tikora
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/cross/CMakeCache.txt")
read -r _ _ release_epoch < <(cmake -P cmake/Release.cmake)
setup=$build/tikora-setup-$version-x86_64.exe
pack
if [ "$mode" = test ]; then
    run_tests
fi
