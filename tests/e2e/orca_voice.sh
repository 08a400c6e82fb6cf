#!/usr/bin/env bash
# The speech server's voice in the tests that listen to Orca (see orca.sh):
#
#   orca_voice.sh SPOKEN_FILE TEXT
#
# Plays no sound, but takes as long to say TEXT as espeak-ng at its default
# 175 words a minute would: appends TEXT to SPOKEN_FILE after the time it
# began and a tab, then stays busy for the length of espeak-ng's recording of
# it. The speech server waits for it as for a real voice and ends it when
# Orca stops its speech.
set -euo pipefail

# shellcheck source=orca.sh
source "$(dirname "$0")/orca.sh"
seconds=$(speaking_seconds "$2")
printf '%s\t%s\n' "$(date +%T.%N)" "$2" >>"$1"
exec sleep "$seconds"
