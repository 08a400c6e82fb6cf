#!/usr/bin/env bash
# With every package installed, as after the test command's own install,
# install-deps.sh calls neither apt-get nor sudo: apt-get and sudo on PATH
# are stand-ins that note each call.
set -euo pipefail
root=$1
fakes=$(mktemp -d)
trap 'rm -rf "$fakes"' EXIT

for tool in apt-get sudo; do
    printf '#!/bin/sh\necho "%s $*" >>"%s/calls"\n' "$tool" "$fakes" >"$fakes/$tool"
    chmod +x "$fakes/$tool"
done
PATH="$fakes:$PATH" bash "$root/scripts/install-deps.sh" --test >"$fakes/output" 2>&1 || {
    echo "FAIL: install-deps.sh failed: $(cat "$fakes/output")" >&2
    exit 1
}
if [ -e "$fakes/calls" ]; then
    echo "FAIL: with everything installed it called: $(cat "$fakes/calls")" >&2
    cat "$fakes/output" >&2
    exit 1
fi
echo "install_deps_idle: passed"
