#!/usr/bin/env bash
# The speech server's voice in the tests that listen to Orca (see orca.sh):
#
#   orca_voice.sh SPOKEN_FILE TEXT
#
# Plays no sound, but takes as long to say TEXT as espeak-ng at its default
# 175 words a minute would: appends TEXT to SPOKEN_FILE after the time it
# began and a tab, then stays busy for the length of espeak-ng's recording of
# it. The speech server waits for it as for a real voice, and ends it at once
# when Orca stops its speech; when it ended, said or cut, is appended to
# SPOKEN_FILE.ends after the time it began, by a watcher in a session of its
# own, which the server's ending of the voice leaves alone.
set -euo pipefail

# shellcheck source=orca.sh
source "$(dirname "$0")/orca.sh"
seconds=$(speaking_seconds "$2")
began=$(date +%T.%N)
printf '%s\t%s\n' "$began" "$2" >>"$1"
# The watcher holds none of the pipes the server's module reads to its end,
# which would keep the module waiting for it; a voice ended is one no longer
# running, whether or not its parent has yet collected it.
# shellcheck disable=SC2016 # expanded by the watcher's shell
setsid bash -c 'for fd in /proc/$BASHPID/fd/*; do
    fd=${fd##*/} && [ "$fd" -gt 2 ] && eval "exec $fd>&-"
done
while read -r _ _ state _ </proc/"$0"/stat && [ "$state" != Z ]; do
    sleep 0.01
done 2>/dev/null
printf "%s\t%s\n" "$1" "$(date +%T.%N)" >>"$2"' "$$" "$began" "$1.ends" </dev/null >/dev/null 2>&1 &
exec sleep "$seconds"
