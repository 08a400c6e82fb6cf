#!/usr/bin/env bash
# What the clock tells Windows screen readers: the program from the zip, with
# the cross build's recording uiautomationcore.dll beside tikora.exe
# (tests/windows/uia), plays a short game; each switch, each change of the
# run and F2's times reach UI Automation as a notification event of the
# clock's window, in order, with their texts. Wine 8's own
# uiautomationcore.dll has no UiaRaiseNotificationEvent, so no UI Automation
# client could hear them here: the recording library hands each call on to
# it and records what it was given (see RecordingUiAutomation.cpp).
# shellcheck source=tests/windows/clock.sh
source "$(dirname "$0")/clock.sh"

recorder=$(dirname "$zip")/cross/tests/windows/uia/uiautomationcore.dll
[ -f "$recorder" ] || fail "no $recorder: scripts/windows.sh test builds it"

unpack_clock "$work/clock"
cp "$recorder" "$work/clock/"
record=$work/clock/uiautomationcore-calls.txt
start_clock "$work/clock"
[ ! -e "$record" ] || fail "UI Automation was told something before any announcement: $(cat "$record")"

# The texts of the notifications recorded so far, one a line.
notifications() {
    [ -f "$record" ] || return 0
    awk -F '\t' '$1 == "notification" {sub(/^text=/, "", $4); print $4}' "$record"
}

# heard N PATTERN: waits for the Nth notification, which must match PATTERN.
heard() {
    wait_for "notification $1" test "$(notifications | wc -l)" -ge "$1"
    local text
    text=$(notifications | sed -n "$1p")
    [[ $text =~ $2 ]] || fail "notification $1 was \"$text\", not /$2/"
}

spoken_time='[0-9]+ (hours?|minutes?|seconds?)( [0-9]+ (minutes?|seconds?))*'
press Return # Start has the focus
heard 1 '^Started, White to move$'
press a
heard 2 '^Black to move$'
read_out_changes black 2 # the switch guard's second
click 80 76              # the switch button
heard 3 '^White to move$'
press F2
heard 4 "^White to move, White $spoken_time, Black $spoken_time, 1 move\$"
click 382 76 # Pause
heard 5 '^Paused$'
click 462 76 # Continue
heard 6 '^Continued, White to move$'
click 270 76 # Stop
heard 7 '^Stopped$'
close_clock

[ "$(notifications | wc -l)" -eq 7 ] || fail "not seven notifications: $(cat "$record")"
# Each for the clock's top-level window, by the provider UI Automation gave
# for it just before: an announcement of its own kind and activity, spoken at
# once, a newer replacing an older (NotificationKind_Other = 4,
# NotificationProcessing_ImportantMostRecent = 1).
awk -F '\t' '
    $1 == "host-provider" {
        provider = ($2 == "window=Tikora" && $3 == "top-level=yes" && $4 == "result=0x00000000")
        next
    }
    $1 == "notification" {
        if (!provider || $2 != "kind=4" || $3 != "processing=1" ||
            $5 != "activity=Tikora.Announcement" || $6 != "window=Tikora")
            bad = bad "\n  " $0
        provider = 0
        next
    }
    { bad = bad "\n  unknown: " $0 }
    END { if (bad != "") { print "calls not as told:" bad; exit 1 } }
' "$record" || fail "$(cat "$record")"
echo "windows announcements: passed"
