#!/usr/bin/env bash
# Installs what building and running need, builds the clock and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake --preset release
cmake --build --preset release
# A session without a log-in (a container, su) has no runtime folder, and Qt
# warns at each start before it falls back on its own: give it that one.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    XDG_RUNTIME_DIR=${TMPDIR:-/tmp}/runtime-$(id -un)
    [ -d "$XDG_RUNTIME_DIR" ] || mkdir -m 700 "$XDG_RUNTIME_DIR"
    export XDG_RUNTIME_DIR
fi
exec build/release/app/tikora
