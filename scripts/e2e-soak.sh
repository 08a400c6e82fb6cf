#!/usr/bin/env bash
# Runs the end-to-end and install tests ROUNDS times in a row (default 10)
# under the load they meet on a shared machine, and stops at the first round
# that fails: a second copy of the full test command runs at the same time
# from a clone of this checkout's HEAD, and X servers come and go beside the
# tests' own, some in this /tmp and some in private ones, as in a chroot or a
# container, whose lock files the tests cannot see. Run it as root (the
# private /tmp needs a mount namespace) after changing the X helpers.
#
#   e2e-soak.sh [ROUNDS]
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-10}
[ "$(id -u)" -eq 0 ] || {
    echo "e2e-soak: needs root for the X servers in a private /tmp" >&2
    exit 2
}
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-4}

scripts/install-deps.sh --test
cmake --preset sanitize >/dev/null
cmake --build --preset sanitize >/dev/null

work=$(mktemp -d)
groups=()
stop() {
    local status=$? group
    touch "$work/stop"
    # The second copy's package test installs on this machine under this
    # lock: ended in the middle of apt-get, it left dpkg interrupted. The
    # copies are ended while the lock is held here, so between installs.
    exec 9>/run/lock/tikora-deb-test.lock
    flock -w 1500 9 || echo "e2e-soak: the package test's lock is still held; ending anyway" >&2
    for group in "${groups[@]}"; do
        kill -- "-$group" 2>/dev/null || true
    done
    wait 2>/dev/null || true
    rm -rf "$work"
    exit "$status"
}
trap stop EXIT
trap 'exit 130' INT TERM

# in_group COMMAND...: runs COMMAND in the background in a process group of
# its own, so that stop ends everything it started.
in_group() {
    setsid "$@" &
    groups+=($!)
}

# churn [private]: until stopped, an X server on a random display of the
# tests' range, alive for up to a second, then the next.
churn() {
    local number
    while [ ! -e "$work/stop" ]; do
        number=$((100 + RANDOM % 500))
        if [ "${1:-}" = private ]; then
            unshare --mount --propagation private -- sh -c \
                "mount -t tmpfs churn /tmp && exec Xvfb :$number -nolisten tcp" >/dev/null 2>&1 &
        else
            Xvfb ":$number" -nolisten tcp >/dev/null 2>&1 &
        fi
        sleep "0.$((RANDOM % 10))"
        kill "$!" 2>/dev/null || true
        wait "$!" 2>/dev/null || true
    done
}

# second_copy: the full test command again and again, in a clone.
second_copy() {
    cd "$work/second"
    while :; do
        bash scripts/test.sh >>"$work/second.log" 2>&1 || echo FAILED >>"$work/second.log"
    done
}

git clone --quiet . "$work/second"
in_group bash -c "$(declare -f second_copy); work=$work; second_copy"
for kind in private private shared shared; do
    in_group bash -c "$(declare -f churn); work=$work; churn $kind"
done

for round in $(seq "$rounds"); do
    start=$(date +%s)
    if ! ctest --preset sanitize -L 'e2e|install' -j 4 --output-on-failure >"$work/round.log" 2>&1; then
        cat "$work/round.log"
        echo "e2e-soak: round $round of $rounds FAILED after $(($(date +%s) - start)) s"
        exit 1
    fi
    echo "e2e-soak: round $round of $rounds passed in $(($(date +%s) - start)) s," \
        "the second test command has passed $(grep -c '^All passed' "$work/second.log" || true) times" \
        "and failed $(grep -c '^FAILED$' "$work/second.log" || true)"
done
echo "e2e-soak: $rounds of $rounds rounds passed"
