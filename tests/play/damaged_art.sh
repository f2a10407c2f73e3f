#!/bin/bash
# Art that cannot be read is named once in the log. Without a piece of decoration the game goes on; without what it
# cannot do without, it ends with status 1 and says why, and never waits for ever.
set -euo pipefail
build=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$build/content" "$work/content"

drive='until #PlayLevels 10
tap #PlayLevels
until "GO!" 10
key Up down
wait 2
state'

play() { # file to cut short, more arguments
    local file=$1
    cp "$build/content/$file" "$work/$(basename "$file")"
    truncate -s $(($(stat -c %s "$work/content/$file") / 2)) "$work/content/$file"
    status=0
    timeout 120 "$build/playtest" run --content "$work/content" "${@:2}" - > "$work/states" 2> "$work/log" || status=$?
    cp "$work/$(basename "$file")" "$work/content/$file"
}

# Decoration: a scenery model, a picture, a sound and a wheel.
for file in models/scenery/bush.glb textures/coin.png sounds/music/menu.wav models/wheels/car_0.glb; do
    echo "without $file"
    play "$file" <<< "allow \"$file\"
$drive"
    [[ $status == 0 && $(grep -c "$file" "$work/log") == 1 ]] && grep -qE '"speed": ([5-9]|[1-9][0-9])\.' "$work/states" ||
        { echo "the game ended with $status; it should drive on, naming $file once:" && cat "$work/log" && false; }
done

# The vehicles' settings, read as the game launches, name the car among those the demo offers.
echo "without the model of the car"
play models/vehicles/hatchback.glb <<< "$drive"
[[ $status == 1 ]] && grep -q "^error: models/vehicles/hatchback.glb:1: " "$work/log" &&
    grep -q "the game cannot go on without the vehicles' settings" "$work/log" ||
    { echo "the game ended with $status; it should stop, naming the model:" && cat "$work/log" && false; }

echo "a part of a scene given as the scene"
status=0
"$build/playtest" run --scene "Level#part" - <<< "state" 2> "$work/log" || status=$?
[[ $status == 1 ]] && grep -q "there is no scene Level#part" "$work/log" || { cat "$work/log" && false; }
