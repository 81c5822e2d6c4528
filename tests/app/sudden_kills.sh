#!/usr/bin/env bash
# Kills the real program at random moments, most of them while it saves, and sees that the store stays whole and
# that no completed night is lost. Usage: xvfb-run sudden_kills.sh PORCHLIGHT KILLS [NIGHT_ENDS]
# NIGHT_ENDS of the kills (none by default) wait for a night to end by its clock, which takes over two minutes each.
set -euo pipefail

game=$1
kills=$2
night_ends=${3:-0}
source "$(dirname "$(realpath "${BASH_SOURCE[0]}")")/real_program.sh"

mkdir -p "$folder"
# The intro and the tutorial are behind us, and an untouched player lives through a night on Easy.
echo '{"HasPlayed": 1, "didTutorial": 1, "Difficulty": "Easy"}' >"$folder/prefs.json"
touch "$folder/analytics.jsonl"

failure_context() {
    echo "after $done_kills kills"
    tail -n 5 "$folder/analytics.jsonl"
}

# A random number of milliseconds below $1, as seconds.
below() {
    local ms=$(((RANDOM * 32768 + RANDOM) % $1))
    printf '%d.%03d' $((ms / 1000)) $((ms % 1000))
}

# Only what this run of the game reported.
reported() { tail -n "+$((first_line + 1))" "$folder/analytics.jsonl"; }
has_reported() { reported | grep -q "\"event\": *\"$1\""; }
stored() { grep -o "\"$1\": *-\?[0-9]*" "$folder/prefs.json" | grep -o -- '-\?[0-9]*$' || echo "$2"; }
# The highest night that has begun: it began only after the night before it was saved as complete.
highest_begun() {
    { echo 1 && grep -o '"night_start".*"night", *[0-9]*' "$folder/analytics.jsonl" | grep -o '[0-9]*$' || true; } |
        sort -n | tail -1
}

start() {
    first_line=$(wc -l <"$folder/analytics.jsonl")
    env --default-signal=INT "$game" --size 640x360 2>log &
    pid=$!
}

into_night() {
    eventually "a window opened" find_window
    eventually "the menu opened" has_reported menu_opened
    eventually "Play was pressed" press_play
    eventually "the night began" has_reported night_ready
}

# Opens the pause panel and drags the sensitivity slider to and fro, which saves the store at every step.
drag_slider() {
    sleep 1
    xdotool key --window "$window" Escape
    sleep 0.5
    xdotool mousemove --window "$window" 320 161 mousedown 1
    while true; do
        for x in $(seq 205 6 435) $(seq 435 -6 205); do
            xdotool mousemove --window "$window" "$x" 161
        done
    done
}

# Waits for the night's clock to run out, and for the save that records it to begin. Fails if the player dies first.
wait_for_night_end() {
    local draft=$folder/prefs.json.new
    sleep 100
    local checked=-1
    SECONDS=0
    until [[ -e $draft ]]; do
        ((SECONDS != checked)) || continue
        checked=$SECONDS
        kill -0 "$pid" || fail "the game ended before the night did"
        ! has_reported player_death || return 1
        ((SECONDS < 300)) || fail "the night did not end"
    done
}

kill_now() {
    kill -KILL "$pid"
    wait "$pid" 2>/dev/null || true
    pid=
}

done_kills=0
while ((done_kills < kills)); do
    start
    if ((done_kills < night_ends)); then
        into_night
        moment="as night $(highest_begun) ended"
        if wait_for_night_end; then
            # At once, in the first write, or a little later, while the last good save is replaced.
            ((RANDOM % 2)) || sleep "$(below 20)"
        else
            moment="after a death on night $(highest_begun)"
        fi
    else
        moments=(booting loading dragging playing)
        mode=$((RANDOM % 4))
        moment=${moments[mode]}
        case $mode in
        0) sleep "$(below 5000)" ;;
        1)
            eventually "a window opened" find_window
            eventually "the menu opened" has_reported menu_opened
            eventually "Play was pressed" press_play
            sleep "$(below 4000)"
            ;;
        2)
            into_night
            drag_slider &
            dragger=$!
            sleep "$(below 3000)"
            sleep 1.5
            kill "$dragger"
            wait "$dragger" 2>/dev/null || true
            ;;
        3)
            into_night
            sleep "$(below 10000)"
            ;;
        esac
    fi
    kill_now
    done_kills=$((done_kills + 1))
    echo "kill $done_kills: $moment"

    begun=$(highest_begun)
    (($begun <= $(stored CurrentNight 1))) || fail "night $begun began, but the store holds $(stored CurrentNight 1)"
    (($begun - 1 <= $(stored MaxCompletedNight 0))) || fail "night $((begun - 1)) was complete, but not stored"
    ! compgen -G "$folder/prefs_damaged_*.json" >/dev/null || fail "the store was damaged"
    ! grep -E 'Warning|Error|Exception' log || fail "the game complained"
done

# The game still starts, on the night it had reached, and says nothing of a damaged store.
start
into_night
reported | grep -q "\"night_start\".*\"night\", *$(stored CurrentNight 1)\\b" || fail "it did not begin the stored night"
kill -TERM "$pid"
wait "$pid" || fail "SIGTERM ended the game with $?"
pid=
! grep -E 'Warning|Error|Exception' log || fail "the game complained"
echo "$done_kills kills; the store holds night $(stored CurrentNight 1)"
