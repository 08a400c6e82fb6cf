#!/usr/bin/env bash
# Every text the clock marks for translation stands translated in each
# language's file, and the files hold no text the clock no longer has:
# lupdate, run over the sources into copies of the files as the
# update_translations target runs it, leaves each copy exactly as committed,
# and no translation is left unfinished.
#   complete.sh LUPDATE PROJECT_ROOT
set -euo pipefail
lupdate=$1
root=$2
copies=$(mktemp -d)
trap 'rm -rf "$copies"' EXIT

files=("$root"/translations/*.ts)
cp "${files[@]}" "$copies"
cd "$root"
"$lupdate" -silent -locations none -no-obsolete -extensions cpp,h -I . \
    app core display settings ui -ts "$copies"/*.ts
status=0
for file in "${files[@]}"; do
    name=$(basename "$file")
    if ! cmp -s "$file" "$copies/$name"; then
        echo "FAIL: $name is not up to date with the sources (build update_translations):" >&2
        diff -u "$file" "$copies/$name" >&2 || true
        status=1
    fi
    if grep -n 'type="unfinished"' "$file" >&2; then
        echo "FAIL: $name has texts left untranslated (above)" >&2
        status=1
    fi
done
[ "$status" -eq 0 ] && echo "translations_complete: every text translated in ${#files[@]} languages"
exit "$status"
