#!/usr/bin/env bash
# Whatever the store holds, the game gets to the menu and through a night. Usage: bad_stores.sh PLAYTEST
set -euo pipefail

playtest=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# plays NAME, with the store on standard input
plays() {
    mkdir "$scratch/$1"
    cat >"$scratch/$1/prefs.json"
    echo "$1:"
    "$playtest" nights --count 1 --keep "$scratch/$1"
}

printf '{"CurrentNight": 3, "Diffi' | plays cut
plays absurd <<<'{"CurrentNight": 2147483647, "SavedMaxNight": -2147483648, "MaxCompletedNight": 1e99, "HasPlayed": 1,
    "GamePlayCount": 2147483647, "TotalPlayTime": 3e38, "SensitivitySlider": 1e30, "Difficulty": "gHOST",
    "didTutorial": [], "UserID": "x", "DisplayQuality": 99, "Language": 5}'
