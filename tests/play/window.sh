#!/bin/bash
# The real program in a real window: by keys from launch to a paid reward, which a second launch then finds.
set -euo pipefail
if [ -z "${HAIRPIN_OWN_DISPLAY:-}" ]; then
    HAIRPIN_OWN_DISPLAY=1 exec xvfb-run --auto-servernum --server-args="-screen 0 800x480x24" bash "$0" "$@"
fi
source "$(dirname "$0")/support/small_levels.sh"

begin "a short level in a window"
SDL_AUDIODRIVER=dummy "$build/hairpin" --offline --size 800x480 --content "$work/content" --data-dir "$work/data" \
    2> "$work/log" &
game=$!
trap 'kill $game 2> /dev/null || true; rm -rf "$work"' EXIT

# Repeats a command until the log has so many lines with the text.
until_logged() { # count, text, command
    for _ in {1..240}; do
        [ "$(grep -c "$2" "$work/log")" -ge "$1" ] && return
        kill -0 $game || break
        "${@:3}"
        sleep 0.5
    done
    echo "never logged: $2" && cat "$work/log" && false
}

until_logged 1 "Loaded scene with index 1" true
xdotool mousemove 400 10
until_logged 1 "Loading scene with index 2" xdotool key Return
xdotool keydown Up
until_logged 1 "show inter called" true
xdotool keyup Up
# The dial reads its first multiplier as the panel fades in, and a press before that takes the plain reward.
sleep 3
until_logged 2 "Loading scene with index 2" xdotool key Return

kill -TERM $game
wait $game
if grep "^error" "$work/log"; then exit 1; fi

launch <<'PLAY'
until #PlayLevels
state
tap #PlayLevels
until #Pause
until "Level 2" 1
PLAY
expect states '"[235]00"'
