#!/usr/bin/env bash
# Proves the README's promise that both of its commands work on a fresh
# Debian 12 machine. Builds a minimal bookworm root (mmdebstrap's apt variant,
# plus git) from this machine's own apt sources, clones the committed tree
# into it, and runs there, as root, with no display and no standard input, as
# CI does:
#   bash scripts/run.sh    until the clock's window shows on an X server
#                          whose display is in the root, then stops it
#   bash scripts/test.sh   RUNS times in a row, each timed
# The X server is this machine's Xvfb with the root's /tmp as its own, so the
# root gets no package that the run command does not install itself.
# Prints a line for each step and what failed; always unmounts what it
# mounted and removes the root. Takes minutes: run it by hand (as root)
# whenever an install step or a test's dependencies change.
#
#   fresh-check.sh [--runs N] [--keep]
#     --runs N   run the test command N times (default 1)
#     --keep     leave the root in place (printed) for a look afterwards
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD

runs=1 keep=no
while [ $# -gt 0 ]; do
    case $1 in
    --runs)
        runs=${2:?--runs needs a number}
        shift 2
        ;;
    --keep)
        keep=yes
        shift
        ;;
    *)
        echo "usage: $0 [--runs N] [--keep]" >&2
        exit 2
        ;;
    esac
done
[ "$(id -u)" -eq 0 ] || {
    echo "fresh-check: needs root (mmdebstrap, chroot and mounts)" >&2
    exit 2
}

needed=()
for tool in mmdebstrap:mmdebstrap Xvfb:xvfb xdotool:xdotool; do
    command -v "${tool%%:*}" >/dev/null || needed+=("${tool#*:}")
done
if [ ${#needed[@]} -gt 0 ]; then
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${needed[@]}" </dev/null
fi
git diff --quiet HEAD || echo "fresh-check: uncommitted changes are not checked, only HEAD"

# shellcheck source=scripts/clean-root.sh
source scripts/clean-root.sh

root=$(mktemp -d "${TMPDIR:-/tmp}/tikora-fresh.XXXXXX")
log=$root.log
x_pid=
failed=()

cleanup() {
    local status=$?
    [ -z "$x_pid" ] || kill "$x_pid" 2>/dev/null || true
    keep_roots=$keep remove_roots
    exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

step() { printf '%s fresh-check: %s\n' "$(date +%T)" "$*"; }

step "building a bookworm root in $root (log: $log)"
make_root "$root" "$log" --variant=apt --include=git || {
    echo "fresh-check: FAILED to build the root" >&2
    exit 1
}

git clone --quiet "$repo" "$root/srv/tikora"

# in_clone [NAME=VALUE...] COMMAND...: runs COMMAND in the clone inside the
# root as CI would: as root, in a clean environment with only the NAME=VALUE
# given, no display unless given, and no standard input.
in_clone() {
    local settings=()
    # The machine's limit on build jobs, shared with others, holds in the root too.
    [ -z "${CMAKE_BUILD_PARALLEL_LEVEL:-}" ] || settings+=("CMAKE_BUILD_PARALLEL_LEVEL=$CMAKE_BUILD_PARALLEL_LEVEL")
    while [[ $1 == *=* ]]; do
        settings+=("$1")
        shift
    done
    chroot "$root" /usr/bin/env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        CI=true LANG=C.UTF-8 "${settings[@]}" bash -c 'export HOME=~ && cd /srv/tikora && exec "$@"' in_clone "$@" \
        </dev/null
}

# start_x_in_root: an X server whose display, lock file and socket are in the
# root's /tmp; sets display.
start_x_in_root() {
    local fd_file="$root/tmp/display"
    # shellcheck disable=SC2016 # expanded by the inner shell
    unshare --mount --propagation private -- sh -c \
        'mount --bind "$1/tmp" /tmp && exec Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 3>/tmp/display' \
        sh "$root" 2>"$root.xvfb.log" &
    x_pid=$!
    for _ in $(seq 100); do
        [ -s "$fd_file" ] && break
        sleep 0.1
    done
    display=:$(cat "$fd_file" 2>/dev/null) || true
    [ "$display" != : ] || {
        cat "$root.xvfb.log" >&2
        return 1
    }
}

# check_run_command: the run command builds and starts the clock, whose
# window must show; the clock is then ended.
check_run_command() {
    local run window
    start_x_in_root || return 1
    step "the run command, on display $display"
    in_clone DISPLAY="$display" bash scripts/run.sh >"$root.run.log" 2>&1 &
    run=$!
    # Building takes minutes; the window shows once the program runs.
    while kill -0 "$run" 2>/dev/null; do
        window=$(DISPLAY=$display xdotool search --onlyvisible --name '^Tikora$' 2>/dev/null | head -n 1) || true
        if [ -n "$window" ]; then
            step "the run command showed the window"
            kill "$(DISPLAY=$display xdotool getwindowpid "$window")"
            wait "$run" 2>/dev/null || true
            kill "$x_pid"
            wait "$x_pid" 2>/dev/null || true
            return 0
        fi
        sleep 1
    done
    wait "$run" || true
    tail -30 "$root.run.log" >&2
    return 1
}

check_run_command || failed+=("run command: no window (log above)")

for run in $(seq "$runs"); do
    step "test command, run $run of $runs"
    start=$(date +%s)
    if in_clone bash scripts/test.sh >"$root.test$run.log" 2>&1; then
        step "test command, run $run passed in $(($(date +%s) - start)) s"
        # A test that skips here may lack something the scripts do not install.
        sed -n '/tests did not run:/,/^$/p' "$root.test$run.log"
    else
        grep -E 'Failed|Timeout|\*\*\*' "$root.test$run.log" | tail -30 >&2 || true
        tail -20 "$root.test$run.log" >&2
        failed+=("test command, run $run (log $root.test$run.log)")
        step "test command, run $run FAILED in $(($(date +%s) - start)) s"
    fi
done

if [ ${#failed[@]} -gt 0 ]; then
    printf 'fresh-check: FAILED: %s\n' "${failed[@]}" >&2
    exit 1
fi
echo "fresh-check: passed"
