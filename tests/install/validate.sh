#!/usr/bin/env bash
# validate.sh PREFIX: the installed desktop entry and metainfo pass their
# validators, offline, and the metainfo's tree check finds the entry and icon.
set -euo pipefail
prefix=$1
id=io.github.tikora.Tikora

desktop-file-validate "$prefix/share/applications/$id.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml"
appstreamcli validate-tree --no-net "$prefix"
echo "validators: passed"
