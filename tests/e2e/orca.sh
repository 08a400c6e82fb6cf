# shellcheck shell=bash
# Shared by the tests and the benchmark that listen to the real Orca: after
# x11.sh's start_x, start_orca gives the test a desktop session of its own on
# that display, in this order: a home with its own XDG folders and settings
# kept in memory, a session bus, the accessibility bus on it, a speech server
# whose one voice takes as long as espeak-ng to say each text and writes it
# to a file, and Orca with its debug log. Nothing of the contributor's
# (display, buses, settings, sound) is used, and everything is a job of the
# test, ended by x11.sh's clean-up.
#
# What Orca speaks is read from what reaches the voice, each utterance as
# Orca sends it, on a line of its own with the time it began to be said, and
# when it ended; Orca's debug log, which says the same in its "SPEECH
# OUTPUT" lines but reaches its file only in blocks, tells when Orca stopped
# its speech, and why a test failed.
set -euo pipefail
# shellcheck disable=SC2154 # work is x11.sh's

# start_orca: the session, then Orca; returns once Orca listens.
start_orca() {
    [ -n "${DISPLAY:-}" ] || fail "start_orca needs the test's own X server first"
    own_home
    own_session_bus
    own_accessibility_bus
    own_speech_server
    orca_log=$work/orca-debug.log
    own_orca --debug-file "$orca_log" >"$work/orca.log" 2>&1 &
    orca_pid=$!
    wait_for "Orca to listen" orca_listens
}

# A failure shows what Orca said last, with the times, before x11.sh's logs
# (the voice, which reads this file for speaking_seconds, has neither).
if declare -F fail >/dev/null; then
    eval "x11_$(declare -f fail)"
    fail() {
        [ -s "${spoken_file:-}" ] && tail -n 40 "$spoken_file" | sed 's/^/spoken: /' >&2
        x11_fail "$@"
    }
fi

own_home() {
    export HOME=$work/home
    export XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share
    export XDG_CACHE_HOME=$HOME/.cache XDG_STATE_HOME=$HOME/.local/state
    export XDG_RUNTIME_DIR=$work/runtime
    mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_STATE_HOME"
    [ -d "$XDG_RUNTIME_DIR" ] || mkdir -m 700 "$XDG_RUNTIME_DIR"
    # GSettings (Orca's and GTK's) in memory: no dconf, nothing written.
    export GSETTINGS_BACKEND=memory
    export LANG=C.UTF-8 LC_ALL=C.UTF-8
    unset AT_SPI_BUS_ADDRESS SESSION_MANAGER
}

# A session bus of the test's own, started after the X server: the
# accessibility bus it starts publishes itself on the display.
own_session_bus() {
    dbus-daemon --session --nofork --nopidfile --address="unix:path=$XDG_RUNTIME_DIR/bus" \
        >"$work/session-bus.log" 2>&1 &
    export DBUS_SESSION_BUS_ADDRESS=unix:path=$XDG_RUNTIME_DIR/bus
    wait_for "the session bus" dbus-send --session --print-reply --dest=org.freedesktop.DBus \
        /org/freedesktop/DBus org.freedesktop.DBus.ListNames
}

# The accessibility bus's launcher, as the desktop starts it, and the switch
# a screen reader turns on, which makes Qt programs join it.
own_accessibility_bus() {
    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/a11y-bus.log" 2>&1 &
    wait_for "the accessibility bus" dbus-send --session --print-reply --dest=org.a11y.Bus \
        /org/a11y/bus org.a11y.Bus.GetAddress
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.freedesktop.DBus.Properties.Set string:org.a11y.Status \
        string:ScreenReaderEnabled variant:boolean:true >/dev/null ||
        fail "the screen reader's switch could not be turned on"
}

# speech-dispatcher with one output module, orca_voice.sh: a voice that plays
# no sound but takes as long to say each text as espeak-ng at 175 words a
# minute, and appends each text it begins to $work/spoken.txt, after the time
# and a tab, one a line. So the speech server keeps Orca's queue as with a
# real voice, each text waiting for the one before it, and when Orca stops
# its speech (at every key, as its key echo does) the text being said is cut
# and those queued are dropped unsaid. Its text is never cut into sentences
# ("`" is in none).
own_speech_server() {
    local config=$XDG_CONFIG_HOME/speech-dispatcher voice
    voice=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/orca_voice.sh
    mkdir -p "$config/modules"
    spoken_file=$work/spoken.txt
    : >"$spoken_file"
    cat >"$config/speechd.conf" <<EOF
AudioOutputMethod "libao"
AddModule "file" "sd_generic" "file.conf"
DefaultModule file
LogDir "$work"
EOF
    cat >"$config/modules/file.conf" <<EOF
GenericExecuteSynth "bash $voice $spoken_file \\'\$DATA\\'"
GenericDelimiters "\`"
GenericMaxChunkLength 100000
GenericLanguage "en" "en" "utf-8"
AddVoice "en" "MALE1" "file"
EOF
    speech-dispatcher --run-single --timeout 0 --config-dir "$config" \
        --communication-method unix_socket --socket-path "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" \
        >"$work/speechd.log" 2>&1 &
    wait_for "the speech server" test -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock"
}

# speaking_seconds TEXT: how long espeak-ng at 175 words a minute takes to
# say TEXT, from the length of its recording (16-bit samples at 22050 Hz
# after a 44-byte header), its pauses before and after included.
speaking_seconds() {
    local bytes
    bytes=$(espeak-ng -s 175 --stdout -- "$1" | wc -c)
    awk -v b="$bytes" 'BEGIN {printf "%.3f", (b - 44) / 44100}'
}

# stop_orca: ends Orca, before the clock ends. While a screen reader listens
# to the keyboard, Qt keeps a copy of each key event until the reader says
# whether it takes the key; a copy still kept when the program ends, or whose
# widget has gone, is never freed, a leak of Qt's that the sanitizer build
# reports. Without Orca the answers come at once.
stop_orca() {
    kill "$orca_pid"
    wait "$orca_pid" 2>/dev/null || true
}

# own_orca ARGUMENT...: Debian's Orca, started by its own launcher with one
# check left out. The launcher refuses to start while any other Orca of the
# same user runs, and with --replace kills every one: the contributor's own
# screen reader, or the Orca of a test running beside this one, each in a
# session of its own. Here it runs beside them, under the interpreter's
# process name, so that theirs do not find it either. Debian's interpreter,
# for Debian's Orca.
own_orca() {
    /usr/bin/python3 -c 'import runpy, sys
sys.argv[0] = "orca"
main = runpy.run_path("/usr/bin/orca", run_name="orca_launcher")["main"]
main.__globals__["otherOrcas"] = lambda: []
main.__globals__["setProcessName"] = lambda name: None
sys.exit(main())' "$@"
}

# Orca says so once it has started.
orca_listens() {
    grep -q "Screen reader on" "$spoken_file"
}

# spoken: every utterance Orca has spoken so far, one a line, each after the
# time it reached the speech server (HH:MM:SS.nano) and a tab; a key's echo
# ends in a space.
spoken() {
    cat "$spoken_file"
}

# said_since MARK: the utterances after the first MARK, without their times.
said_since() {
    spoken | tail -n "+$(($1 + 1))" | cut -f2-
}

# mark: how many utterances there are so far, for said_since and expect_said.
mark() {
    spoken | wc -l
}

# expect_said MARK LINE WHAT [SECONDS]: waits up to SECONDS (20) for Orca to
# speak LINE, a whole utterance as an extended regular expression, after MARK.
expect_said() {
    local since=$1 line=$2 what=$3 seconds=${4:-20}
    for _ in $(seq $((seconds * 5))); do
        said_since "$since" | grep -Eqx -- "$line" && return 0
        sleep 0.2
    done
    fail "$what: Orca did not say \"$line\"; it said: $(said_since "$since" | tr '\n' '|')"
}

# said_line N: the time and text of the Nth utterance, as spoken shows it.
said_line() {
    spoken | sed -n "${1}p"
}

# ended N: when the Nth utterance ended, said to its end or cut (HH:MM:SS.nano),
# waiting up to 20 seconds for it to end.
ended() {
    local began
    began=$(said_line "$1" | cut -f1)
    for _ in $(seq 100); do
        awk -F '\t' -v b="$began" '$1 == b {print $2; found = 1; exit} END {exit !found}' \
            "$spoken_file.ends" 2>/dev/null && return 0
        sleep 0.2
    done
    fail "utterance $1 ($(said_line "$1")) never ended"
}

# voiced_seconds TEXT: how long into espeak-ng's recording of TEXT its last
# sound ends, before the silence that closes it.
voiced_seconds() {
    espeak-ng -s 175 --stdout -- "$1" | /usr/bin/python3 -c 'import sys
samples = memoryview(sys.stdin.buffer.read()[44:]).cast("h")
last = max((i for i, v in enumerate(samples) if abs(v) > 500), default=0)
print("%.3f" % ((last + 1) / 22050))'
}

# heard_at N WORDS: the time of day in seconds at which the words WORDS,
# with which the Nth utterance begins, had been said; nothing when the
# utterance was cut before them.
heard_at() {
    local began end
    began=$(seconds_of "$(said_line "$1" | cut -f1)")
    end=$(seconds_of "$(ended "$1")")
    awk -v b="$began" -v e="$end" -v w="$(voiced_seconds "$2")" \
        'BEGIN {if (b + w <= e) printf "%.3f", b + w}'
}

# first_said SINCE UNTIL LINE: the number of the first utterance after the
# first SINCE and within the first UNTIL that matches LINE, an extended
# regular expression for the whole utterance; nothing if none does.
first_said() {
    spoken | awk -F '\t' -v s="$1" -v u="$2" -v l="^($3)\$" \
        'NR > s && NR <= u && $2 ~ l {print NR; exit}'
}

# now: the time of day in seconds, as seconds_of gives it.
now() {
    seconds_of "$(date +%T.%N)"
}

# cuts_are_orcas: every utterance that the voice ended before its end was
# cut while Orca stopped its speech, as Orca's debug log says it did
# ("Interrupting presentation"); fails naming the first that was not. Orca
# writes its log in blocks, and may end with its last block unwritten: the
# utterances that ended after the log's last line are not checked.
cuts_are_orcas() {
    local n began end full stops stop logged cuts=0
    stops=$(grep -E '^[0-9:.]+ - DEFAULT: Interrupting presentation' "$orca_log" | cut -d ' ' -f1)
    logged=$(seconds_of "$(grep -E '^[0-9:.]+ - ' "$orca_log" | tail -n 1 | cut -d ' ' -f1)")
    for n in $(seq "$(mark)"); do
        began=$(seconds_of "$(said_line "$n" | cut -f1)")
        end=$(seconds_of "$(ended "$n")")
        awk -v e="$end" -v l="$logged" 'BEGIN {exit !(e < l)}' || continue
        full=$(speaking_seconds "$(said_line "$n" | cut -f2-)")
        awk -v b="$began" -v e="$end" -v f="$full" 'BEGIN {exit !(e < b + f - 0.05)}' || continue
        cuts=$((cuts + 1))
        for stop in $stops; do
            awk -v s="$(seconds_of "$stop")" -v b="$began" -v e="$end" \
                'BEGIN {exit !(s >= b - 0.05 && s <= e + 0.05)}' && continue 2
        done
        fail "utterance $n ($(said_line "$n")) was cut when Orca stopped nothing"
    done
    echo "$cuts utterances cut, each while Orca stopped its speech"
}

# seconds_of HH:MM:SS.micro: that time of day in seconds.
seconds_of() {
    awk -F: '{printf "%.3f", $1 * 3600 + $2 * 60 + $3}' <<<"$1"
}
