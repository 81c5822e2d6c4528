#!/usr/bin/env bash
# Starts the real program as a player would. Usage: xvfb-run real_window.sh PORCHLIGHT
set -euo pipefail

game=$1
source "$(dirname "$(realpath "${BASH_SOURCE[0]}")")/real_program.sh"

# refuses STATUS WORDS COMMAND... expects that status, and one line that holds the words.
refuses() {
    local status=0
    timeout 60 "${@:3}" 2>log || status=$?
    ((status == $1)) || fail "${*:3} ended with $status"
    [[ $(wc -l <log) == 1 ]] && grep -qF -- "$2" log || fail "${*:3} did not say '$2' in one line"
}

has_reported() { grep -qs "\"event\": *\"$1" "$folder/analytics.jsonl"; }

start() {
    rm -f "$folder/analytics.jsonl"
    # A shell would have a job in the background ignore SIGINT.
    env --default-signal=INT "$game" "$@" 2>log &
    pid=$!
    eventually "a window opened" find_window
    eventually "its first frames were played" has_reported ""
}

stop_with() {
    kill "-$1" "$pid"
    wait "$pid" || fail "SIG$1 ended the game with $?"
    pid=
    has_reported app_quit || fail "SIG$1 did not tell the game that it was ending"
    ! grep -E 'Error|Exception' log || fail "the game logged an error"
}

refuses 2 --nonsense "$game" --nonsense
refuses 1 display env -u DISPLAY "$game"
refuses 1 "OpenGL ES 3" env MESA_GLES_VERSION_OVERRIDE=2.0 "$game"

start --size 800x450
xdotool getwindowgeometry "$window" | grep -q 800x450 || fail "the window is not 800x450"
xdotool windowsize "$window" 640 480 windowfocus --sync "$window"
xdotool windowunmap --sync "$window"
eventually "it went to the background" has_reported app_backgrounded
xdotool windowmap --sync "$window" windowfocus --sync "$window"
eventually "it came back" has_reported app_resumed
stop_with TERM

# From the boot screen into a night: by touch, without a sound device, and after the window has been crushed.
echo '{"HasPlayed": 1, "CurrentNight": 7}' >"$folder/prefs.json"
ALSOFT_DRIVERS=none start --touch --size 640x360
xdotool windowsize --sync "$window" 1 1
eventually "the menu opened" has_reported menu_opened
xdotool windowsize --sync "$window" 640 360 windowfocus --sync "$window"
eventually "Play was pressed" press_play
eventually "the night began" has_reported night_ready
grep -q '"event": *"night_start".*"night", *7' "$folder/analytics.jsonl" || fail "it was not night 7"
stop_with INT
