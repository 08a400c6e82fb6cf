#!/usr/bin/env bash
# validate.sh PREFIX: the installed desktop entry and metainfo pass their
# validators, offline, and the metainfo's tree check finds the entry and icon;
# the metainfo names the project's licence and no placeholder address.
set -euo pipefail
prefix=$1
id=io.github.tikora.Tikora

desktop-file-validate "$prefix/share/applications/$id.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml"
appstreamcli validate-tree --no-net "$prefix"

# The validators accept a metainfo without a project licence, and any address.
metainfo=$prefix/share/metainfo/$id.metainfo.xml
grep -q '<project_license>MIT</project_license>' "$metainfo" || {
    echo "FAIL: the metainfo names no MIT project licence" >&2
    exit 1
}
if grep -Eq 'example\.(org|com|net)' "$prefix/share/applications/$id.desktop" "$metainfo"; then
    echo "FAIL: a placeholder address in the desktop files" >&2
    exit 1
fi
echo "validators: passed"
