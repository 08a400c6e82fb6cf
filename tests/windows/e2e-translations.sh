#!/usr/bin/env bash
# The unpacked zip's clock in a German session: its own captions, built
# into it, and Qt's own texts, from the translations folder shipped beside
# it (here a field's right-click menu), look otherwise than the same clock's
# in English. Without that folder Qt's menu is English again, pixel for
# pixel, while the captions stay German: Qt's texts come from the folder.
# shellcheck source=tests/windows/clock.sh
source "$(dirname "$0")/clock.sh"

# The row of buttons, Start to Continue.
buttons=360x29+150+62

# Wine takes the Windows locale from the Unix one it starts in.
mkdir -p "$work/locales"
localedef -i de_DE -f UTF-8 "$work/locales/de_DE.UTF-8" ||
    fail "could not compile the de_DE.UTF-8 locale (the locales package)"

# start_german FOLDER: start_clock in the German locale.
start_german() {
    run_clock env LC_ALL=de_DE.UTF-8 LOCPATH="$work/locales" "$(wine_loader)" \
        "$(windows_path "$1/tikora.exe")"
}

# looks NAME: crops the buttons and the start time field's right-click
# menu of the running clock as NAME-buttons and NAME-menu, then closes it.
looks() {
    crop "$buttons" "$1-buttons"
    click_with 3 143 37
    local menu=""
    for _ in $(seq 100); do
        menu=$(xdotool search --all --onlyvisible --pid "$clock_pid" --class . | grep -vx "$window" | head -n 1) &&
            [ -n "$menu" ] && break
        sleep 0.2
    done
    [ -n "$menu" ] || fail "no menu came on a right-click in the field ($1)"
    # Drawn once it is mapped; a second look must agree with the first.
    local previous="" now
    for _ in $(seq 50); do
        import -window "$menu" "$work/$1-menu.png"
        now=$(md5sum <"$work/$1-menu.png")
        [ "$now" = "$previous" ] && break
        previous=$now
        sleep 0.2
    done
    press Escape
    close_clock
}

# click_with BUTTON X Y: a click of that mouse button at client X, Y.
click_with() {
    local ox oy
    read -r ox oy < <(client_origin)
    xdotool mousemove --sync $(($2 + ox)) $(($3 + oy)) click "$1"
}

unpack_clock "$work/english"
start_clock "$work/english"
looks english

unpack_clock "$work/german"
start_german "$work/german"
looks german

rm -r "$work/german/translations"
start_german "$work/german"
looks bare

same_picture english-buttons german-buttons && fail "the buttons read the same in German and English"
same_picture english-menu german-menu && fail "Qt's menu reads the same in German and English"
same_picture english-menu bare-menu ||
    fail "without the translations folder, Qt's menu is not Qt's English one"
same_picture german-buttons bare-buttons ||
    fail "without Qt's translations folder, the clock's own captions changed"
echo "windows translations: passed"
