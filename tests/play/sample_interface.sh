#!/bin/bash
# The sample scene's panel answers taps and keys at every shape of screen.
set -euo pipefail

for size in 800x480 1024x768 2560x1080; do
    "$1/playtest" run --scene Sample --size "$size" - <<'SCRIPT'
until "Hairpin"
tap #Stop
until "Stopped" 1

// The keys go from the button that was tapped to its neighbour, and from there to the end of the list.
key Left down
key Left up
wait 0.1
key Return down
key Return up
until "Started" 1
key Down down
until "City" 3
key Down up
wait 0.5
tap "City"
until "Night falls" 1
SCRIPT
done
