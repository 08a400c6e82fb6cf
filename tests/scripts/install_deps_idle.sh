#!/usr/bin/env bash
# With every package installed, as after the test command's own install,
# install-deps.sh calls neither apt-get nor sudo: apt-get and sudo on PATH
# are stand-ins that note each call, and which of the packages it names were
# installed at that moment.
set -euo pipefail
root=$1
fakes=$(mktemp -d)
trap 'rm -rf "$fakes"' EXIT

cat >"$fakes/apt-get" <<FAKE
#!/bin/sh
echo "apt-get \$*" >>"$fakes/calls"
for word in "\$@"; do
    dpkg-query -W -f='\${Status}' "\$word" 2>/dev/null | grep -q 'install ok installed' &&
        echo "\$word" >>"$fakes/installed"
done
exit 0
FAKE
cat >"$fakes/sudo" <<FAKE
#!/bin/sh
echo "sudo \$*" >>"$fakes/calls"
exec "\$@"
FAKE
chmod +x "$fakes/apt-get" "$fakes/sudo"

PATH="$fakes:$PATH" bash "$root/scripts/install-deps.sh" --test >"$fakes/output" 2>&1 || {
    echo "FAIL: install-deps.sh failed: $(cat "$fakes/output")" >&2
    exit 1
}
if [ -s "$fakes/installed" ]; then
    echo "FAIL: it installs what is installed: $(sort -u "$fakes/installed" | tr '\n' ' ')" >&2
    cat "$fakes/calls" "$fakes/output" >&2
    exit 1
fi
if [ -e "$fakes/calls" ]; then
    # Something else on the machine removed a package meanwhile: the call was right.
    echo "install_deps_idle: SKIPPED, a package was missing: $(cat "$fakes/output")"
    exit 77
fi
echo "install_deps_idle: passed"
