#!/usr/bin/env bash
# validate.sh PREFIX: the installed desktop entry and metainfo pass their
# validators, offline and at their strictest, and the metainfo's tree check
# finds the entry and icons; the metainfo names the project's licence, the
# developer, the screenshot with its caption and the release's changes, and
# no placeholder address; both files speak German and French; the theme's
# PNG icons are there at each fixed size, at that size.
set -euo pipefail
prefix=$1
id=io.github.tikora.Tikora
entry=$prefix/share/applications/$id.desktop
metainfo=$prefix/share/metainfo/$id.metainfo.xml

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

desktop-file-validate "$entry"
appstreamcli validate --pedantic --no-net "$metainfo"
appstreamcli validate-tree --pedantic --no-net "$prefix"
appstream-util validate --nonet "$metainfo"

# What the validators accept missing: a project licence, the developer, the
# release's changes; and any address.
for element in '<project_license>MIT</project_license>' '<developer_name>[^<]' \
    '<screenshot type="default">' '<caption>[^<]' '<image type="source"[^>]*>https://[^<]*/data/screenshot\.png<' \
    '<release version="[^"]*" date="[^"]*">' '<description><p>First release'; do
    grep -q "$element" "$metainfo" || fail "the metainfo has no $element"
done
if grep -Eq 'example\.(org|com|net)' "$entry" "$metainfo"; then
    fail "a placeholder address in the desktop files"
fi

# Each text a software centre or menu shows, in both languages.
for lang in de fr; do
    for key in Name GenericName Comment Keywords; do
        grep -q "^${key}\[$lang\]=." "$entry" || fail "the desktop entry has no ${key}[$lang]"
    done
    for element in name summary developer_name p li caption; do
        grep -q "<$element xml:lang=\"$lang\">" "$metainfo" || fail "the metainfo has no <$element> in $lang"
    done
done
# Every English paragraph and list item has both translations beside it.
for element in p li; do
    english=$(grep -c "^ *<$element>" "$metainfo")
    for lang in de fr; do
        [ "$(grep -c "^ *<$element xml:lang=\"$lang\">" "$metainfo")" -eq "$english" ] ||
            fail "the metainfo's <$element> in $lang are not as many as in English ($english)"
    done
done

# The icon theme's fixed sizes, 48 (its minimum) among them, rendered at size.
for size in 16 22 24 32 48 64 128 256; do
    png=$prefix/share/icons/hicolor/${size}x$size/apps/$id.png
    [ -s "$png" ] || fail "no ${size}x$size icon"
    [ "$(identify -format '%wx%h %m' "$png")" = "${size}x$size PNG" ] ||
        fail "the ${size}x$size icon is $(identify -format '%wx%h %m' "$png")"
done
echo "validators: passed"
