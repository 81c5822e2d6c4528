#!/usr/bin/env bash
# Starts the real program as a player would. Usage: xvfb-run real_window.sh PORCHLIGHT
set -euo pipefail

game=$1
scratch=$(mktemp -d)
pid=
trap '[[ -z $pid ]] || kill -KILL "$pid" 2>/dev/null; rm -rf "$scratch"' EXIT
export XDG_DATA_HOME=$scratch ALSOFT_DRIVERS=null
unset WAYLAND_DISPLAY
cd "$scratch"

fail() {
    echo "FAILED: $*" >&2
    cat log >&2
    exit 1
}

# refuses STATUS WORDS COMMAND... expects that status, and one line that holds the words.
refuses() {
    local status=0
    timeout 60 "${@:3}" 2>log || status=$?
    ((status == $1)) || fail "${*:3} ended with $status"
    [[ $(wc -l <log) == 1 ]] && grep -qF -- "$2" log || fail "${*:3} did not say '$2' in one line"
}

# eventually WHAT COMMAND... waits for the command to succeed while the game runs.
eventually() {
    for _ in {1..600}; do
        "${@:2}" && return
        kill -0 "$pid" || fail "the game ended before $1"
        sleep 0.1
    done
    fail "gave up before $1"
}

find_window() { window=$(xdotool search --onlyvisible --name '^Porchlight$'); }
has_reported() { grep -qs "\"event\": *\"$1" Hollenby/Porchlight/analytics.jsonl; }
press_play() { has_reported menu_play || ! xdotool mousemove --window "$window" 320 180 click 1; }

start() {
    rm -f Hollenby/Porchlight/analytics.jsonl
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
echo '{"HasPlayed": 1, "CurrentNight": 7}' >Hollenby/Porchlight/prefs.json
ALSOFT_DRIVERS=none start --touch --size 640x360
xdotool windowsize --sync "$window" 1 1
eventually "the menu opened" has_reported menu_opened
xdotool windowsize --sync "$window" 640 360 windowfocus --sync "$window"
eventually "Play was pressed" press_play
eventually "the night began" has_reported night_ready
grep -q '"event": *"night_start".*"night", *7' Hollenby/Porchlight/analytics.jsonl || fail "it was not night 7"
stop_with INT
