# Sourced by the scripts that start the real program under Xvfb. Gives it a data folder of its own, kills it if the
# script ends first, and waits on it. The script defines has_reported EVENT, and may define failure_context.

scratch=$(mktemp -d)
pid=
trap '[[ -z $pid ]] || kill -KILL "$pid" 2>/dev/null; rm -rf "$scratch"' EXIT
export XDG_DATA_HOME=$scratch ALSOFT_DRIVERS=null
unset WAYLAND_DISPLAY
cd "$scratch"
folder=Hollenby/Porchlight

fail() {
    echo "FAILED: $*" >&2
    ! declare -F failure_context >/dev/null || failure_context >&2
    cat log >&2
    exit 1
}

# eventually WHAT COMMAND... waits for the command to succeed while the game runs.
eventually() {
    for _ in {1..1200}; do
        "${@:2}" && return
        kill -0 "$pid" || fail "the game ended before $1"
        sleep 0.1
    done
    fail "gave up before $1"
}

find_window() { window=$(xdotool search --onlyvisible --name '^Porchlight$'); }
press_play() { has_reported menu_play || ! xdotool mousemove --window "$window" 320 180 click 1; }
