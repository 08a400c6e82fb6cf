#!/usr/bin/env bash
# translations.sh EXECUTABLE LOCALES: the real clock in German, in French and
# in the C locale, as a screen reader reads it over the real accessibility
# bus: its captions, its fields' names, a field's right-click menu (Qt's
# own), and the time-out box with its buttons; and --help and a usage error
# in the terminal; the window's name and description while the focus rests
# on it, and a switch's announcement, as a screen reader hears them. LOCALES is the folder of compiled locales the clocks run
# in (LOCPATH). The three clocks play a one-minute game side by side, so
# that their three boxes come within the same minute.
# shellcheck source=tests/e2e/x11.sh
source "$(dirname "$0")/x11.sh"
here=$(cd "$(dirname "$0")" && pwd)
exe=$1
export LOCPATH=$2
python=/usr/bin/python3 # pyatspi is Debian's, for Debian's interpreter

locales=(de_DE.UTF-8 fr_FR.UTF-8 C.UTF-8)
nbsp=$(printf '\302\240') # French puts a no-break space before "!"
declare -A pids windows

# words LOCALE GERMAN FRENCH ENGLISH: the one for LOCALE.
words() {
    case $1 in
    de_*) echo "$2" ;;
    fr_*) echo "$3" ;;
    *) echo "$4" ;;
    esac
}

# tree LOCALE: that clock's accessibility tree, one object a line (see
# atspi_tree.py).
tree() {
    "$python" "$here/atspi_tree.py" "${pids[$1]}"
}

# names LOCALE ROLE: the names of that clock's objects of ROLE, one a line,
# without what follows a tab (a menu item's shortcut).
names() {
    tree "$1" | awk -F '\t' -v role="$2" '$2 == role {sub(/  +.*/, "", $3); print $3}'
}

# expect_names LOCALE ROLE WHAT NAME...: the clock has objects of ROLE of
# each NAME, waited for up to 20 seconds.
expect_names() {
    local locale=$1 role=$2 what=$3 name have=""
    shift 3
    for _ in $(seq 40); do
        have=$(names "$locale" "$role")
        for name in "$@"; do
            grep -Fxq -- "$name" <<<"$have" || continue 2
        done
        return 0
    done
    fail "$what in $locale: wanted $role objects named $*; there are: $(tr '\n' '|' <<<"$have")"
}

# menu_is_open LOCALE: that clock shows a window besides its own.
menu_is_open() {
    [ "$(xdotool search --all --onlyvisible --pid "${pids[$1]}" --class . | wc -l)" -gt 1 ]
}

# started LOCALE: that clock's Start button is greyed out.
started() {
    tree "$1" | awk -F '\t' -v start="$(words "$1" Start Démarrer Start)" \
        '$2 == "push button" && $3 == start && $6 !~ /enabled/ {found = 1} END {exit !found}'
}

# frame_is LOCALE NAME DESCRIPTION: that clock's window is named NAME, its
# description matching the regular expression DESCRIPTION.
frame_is() {
    tree "$1" | awk -F '\t' -v name="$2" -v described="$3" \
        '$2 == "frame" && $3 == name && $4 ~ described {found = 1} END {exit !found}'
}

# announced LOCALE MESSAGE: that clock has shown a notification of MESSAGE,
# as its event listener heard.
announced() {
    awk -F '\t' -v message="$2" '$1 == "object:state-changed:showing" && $2 == "notification" &&
        $3 == message {found = 1} END {exit !found}' "$work/$1.events"
}

start_x 1280x1024
start_session_bus
switch_screen_reader_on

for locale in "${locales[@]}"; do
    install_clock "$exe" "$work/$locale"
    printf '[Default]\nBasetime=1\n' >"$work/$locale/Varnel.ini"
    LANG=$locale start_clock "$work/$locale"
    pids[$locale]=$clock_pid
    windows[$locale]=$window
    on_the_bus() { [ -n "$(tree "$locale")" ]; }
    wait_for "the $locale clock on the accessibility bus" on_the_bus
done

for locale in "${locales[@]}"; do
    expect_names "$locale" "push button" "the buttons" \
        "$(words "$locale" Start Démarrer Start)" "$(words "$locale" Stopp Arrêter Stop)" \
        Pause "$(words "$locale" Weiter Reprendre Continue)" \
        "$(words "$locale" "Schwarz zieht" "Aux Noirs" "Black To Play")"
    expect_names "$locale" "spin button" "the fields" \
        "$(words "$locale" "Bedenkzeit (min)" "Temps (min)" "Start Time (mn)")" \
        "$(words "$locale" "Pro Zug (s)" "Par coup (s)" "Per move (s)")" \
        "$(words "$locale" "Zusatzzeit (min)" "Ajout (min)" "Added time (mn)")" \
        "$(words "$locale" "Nach (Zügen)" "Au coup" "After (moves)")"
    expect_names "$locale" panel "the groups" \
        "$(words "$locale" "Erste X Züge" "X premiers coups" "First X moves")" \
        "$(words "$locale" "Nach X Zügen" "Après X coups" "After X moves")"
    expect_names "$locale" "check box" "the check box" "$(words "$locale" Verwenden Activer "Use this option")"
    expect_names "$locale" label "the move counter" "$(words "$locale" "0 Züge" "0 coup" "0 move")"
done

# A right-click on the start time field opens Qt's menu of the field; Down
# gives the focus to its first item that can be chosen.
for locale in "${locales[@]}"; do
    window=${windows[$locale]}
    xdotool windowactivate --sync "$window"
    wait_for "the $locale window's focus" is_active "$window"
    "$python" "$here/atspi_menu.py" "${pids[$locale]}" >"$work/menu" 2>&1 &
    wait_for "the menu listener" grep -q '^listening' "$work/menu"
    read -r ox oy < <(client_origin)
    xdotool mousemove --sync $((ox + 143)) $((oy + 37)) click 3
    wait_for "the $locale field's menu" menu_is_open "$locale"
    # The menu takes the keys once it holds the keyboard, which nothing
    # shows: Down again until an item has the focus.
    for _ in $(seq 20); do
        press Down
        sleep 0.5
        [ "$(wc -l <"$work/menu")" -gt 1 ] && break
    done
    menu=$(tail -n +2 "$work/menu" | tr '\n' '|')
    [ "$menu" = "$(words "$locale" \
        "Rückgängig|Wiederherstellen|Ausschneiden|Kopieren|Einfügen|Löschen|Alles auswählen|" \
        "Annuler|Rétablir|Couper|Copier|Coller|Supprimer|Tout sélectionner|" \
        "Undo|Redo|Cut|Copy|Paste|Delete|Select All|")" ] ||
        fail "the field's menu in $locale: $menu"
    press Escape
done

# Start starts each one-minute game; its box comes a minute later.
for locale in "${locales[@]}"; do
    window=${windows[$locale]}
    xdotool windowactivate --sync "$window"
    wait_for "the $locale window's focus" is_active "$window"
    "$python" "$here/atspi_events.py" "${pids[$locale]}" object:state-changed:showing \
        >"$work/$locale.events" 2>&1 &
    wait_for "the $locale event listener" grep -q '^listening' "$work/$locale.events"
    click 189 76
    wait_for "the $locale game's start" started "$locale"
    # Start greys itself out: the focus rests on the window, named for what
    # a key does there, both times its description.
    wait_for "the $locale window's name and description" frame_is "$locale" \
        "$(words "$locale" "Tikora, jede Taste gibt Schwarz den Zug" \
            "Tikora, toute touche donne le trait aux Noirs" "Tikora, any key hands the move to Black")" \
        "$(words "$locale" '^Weiß [0-9A-Za-z ]+, Schwarz 1 Minute$' \
            '^Blancs [0-9a-z ]+, Noirs 1 minute$' '^White [0-9a-z ]+, Black 1 minute$')"
    wait_for "the $locale start's announcement" announced "$locale" \
        "$(words "$locale" "Gestartet, Weiß am Zug" "Démarrage, aux Blancs" "Started, White to move")"
    press a
    wait_for "the $locale switch's announcement" announced "$locale" \
        "$(words "$locale" "Schwarz am Zug" "Aux Noirs" "Black to move")"
done
for locale in "${locales[@]}"; do
    title=$(words "$locale" Schachuhr Pendule Timer)
    for _ in $(seq 180); do
        [ -n "$(tree "$locale" | awk -F '\t' -v t="$title" '$2 == "alert" && $3 == t')" ] && break
        sleep 0.5
    done
    expect_names "$locale" alert "the time-out box" "$title"
    expect_names "$locale" label "the time-out box" \
        "$(words "$locale" "Zeit abgelaufen!" "Temps écoulé$nbsp!" "Time's Out !")"
    expect_names "$locale" "push button" "the time-out box" OK "$(words "$locale" Abbrechen Annuler Cancel)"
done

# The terminal's texts: Qt's headings and the clock's own.
for locale in "${locales[@]}"; do
    LANG=$locale "$exe" --help >"$work/help" 2>&1 || fail "--help in $locale: $(cat "$work/help")"
    if ! grep -q "^$(words "$locale" Aufruf Utilisation Usage)" "$work/help" ||
        ! grep -q "$(words "$locale" "Zeigt diese Hilfe an" "Affiche cette aide" "Shows this help")" "$work/help" ||
        ! grep -Fxq "$(words "$locale" "Vom Fenster aus führt Umschalt+Tab zu den Schaltflächen." \
            "Depuis la fenêtre, Maj+Tab mène aux boutons." "From the window, Shift+Tab goes to the buttons.")" \
            "$work/help"; then
        fail "--help in $locale: $(cat "$work/help")"
    fi
    status=0
    LANG=$locale "$exe" --bogus >"$work/usage" 2>&1 || status=$?
    # shellcheck disable=SC1111 # German quotation marks
    unknown=$(words "$locale" "Unbekannte Option „bogus“." "Option inconnue «${nbsp}bogus$nbsp»." \
        "Unknown option 'bogus'.")
    if [ "$status" -ne 2 ] || ! grep -Fxq "tikora: $unknown" "$work/usage"; then
        fail "a usage error in $locale, status $status: $(cat "$work/usage")"
    fi
done
echo "The clock in German, French and the C locale: captions, fields, menu, box, what a reader hears and terminal"
