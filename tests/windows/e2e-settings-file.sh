#!/usr/bin/env bash
# What Windows expects of the settings file, checked on the Windows program
# under Wine: a file the clock creates has CRLF line ends, a file saved by
# Notepad as "Unicode" (UTF-16 LE with a byte order mark) is read and stays
# UTF-16, and a link planted at the file's place is replaced, its target
# left as it was. Each check reports on its own; any failure fails the script.
source "$(dirname "$0")/clock.sh"

failures=0
check() {
    local what=$1
    shift
    if "$@"; then
        echo "  ok: $what"
    else
        echo "  FAILED: $what" >&2
        failures=$((failures + 1))
    fi
}

# run_once FOLDER: one start and close of the clock, changing nothing.
run_once() {
    start_clock "$1"
    close_clock
}

every_line_crlf() {
    [ -s "$1" ] && ! grep -q $'[^\r]$' "$1" && [ "$(tail -c 2 "$1" | od -An -tx1 | tr -d ' ')" = 0d0a ]
}

unpack_clock "$work/created"
run_once "$work/created"
check "a created file has CRLF line ends" every_line_crlf "$work/created/Varnel.ini"

utf16le() {
    printf '\xff\xfe'
    printf '%s' "$1" | iconv -f UTF-8 -t UTF-16LE
}
# utf16_text FILE: the text of a UTF-16 LE file with its mark, or failure.
utf16_text() {
    [ "$(head -c 2 "$1" | od -An -tx1 | tr -d ' ')" = fffe ] &&
        tail -c +3 "$1" | iconv -f UTF-16LE -t UTF-8 2>/dev/null | tr -d '\r'
}
is_utf16() {
    utf16_text "$1" >/dev/null
}
utf16_has_line() {
    utf16_text "$1" | grep -qx "$2"
}
unpack_clock "$work/notepad"
utf16le $'[Default]\r\nBasetime=33\r\nMovetime=7\r\n' >"$work/notepad/Varnel.ini"
run_once "$work/notepad"
check "a Notepad UTF-16 file stays UTF-16 with its mark" is_utf16 "$work/notepad/Varnel.ini"
# Had the values not been read, the close would have saved the defaults.
check "its start time was read and kept" utf16_has_line "$work/notepad/Varnel.ini" 'Basetime=33'
check "its increment was read and kept" utf16_has_line "$work/notepad/Varnel.ini" 'Movetime=7'

# Wine shows a Unix symbolic link to Windows programs as the file it points
# to, not as a reparse point: this checks only that the replace does not
# write through it.
unpack_clock "$work/linked"
printf '[Default]\r\nBasetime=50\r\n' >"$work/elsewhere.ini"
cp "$work/elsewhere.ini" "$work/elsewhere.orig"
ln -s "$work/elsewhere.ini" "$work/linked/Varnel.ini"
run_once "$work/linked"
check "the link's target is unchanged" cmp -s "$work/elsewhere.ini" "$work/elsewhere.orig"
check "the link is replaced by a file" test ! -L "$work/linked/Varnel.ini" -a -f "$work/linked/Varnel.ini"

[ "$failures" -eq 0 ] || fail "$failures settings file checks failed"
echo "windows settings file: passed"
