#!/bin/bash
# The vehicle demo: its menu, a trip on foot and with the trailer, and changing vehicle at the wheel.
set -euo pipefail
playtest=$1/playtest
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

play() { { printf 'until "On foot"\nwait 1\n' && cat; } | "$playtest" run --scene DemoMenu --data-dir "$data" -; }
hold() { printf 'key %s down\nwait %s\nkey %s up\nwait 0.2\n' "$1" "$2" "$1"; }
press() { hold "$1" 0.05; }

echo "walk to the pickup, get in, hitch the trailer, drive off and get out; the keys of the wheel are hinted there only"
mapfile -t states < <(play <<SCRIPT
tap #OnFoot
until "Get in or out"
wait 1
$(press F)
state
$(hold W 1.8)
$(press F)
wait 1
$(hold S 1.3)
$(hold Space 1)
$(press T)
wait 2
$(hold W 3)
$(hold Space 4)
state
$(press F)
state
SCRIPT
)
wait $!
grep -F '"vehicle": null' <<<"${states[0]}" # out of reach
for on_foot in 0 2; do
    if grep -E '"(Camera|Hitch)"' <<<"${states[$on_foot]}"; then echo "a key of the wheel is hinted on foot"; exit 1; fi
done
grep -F '"Camera"' <<<"${states[1]}" >/dev/null && grep -F '"Hitch"' <<<"${states[1]}" >/dev/null
sed -nE 's/.*"position": \[[^,]+, [^,]+, ([^]]+)\].*"trailer": \[[^,]+, [^,]+, ([^]]+)\].*/\1 \2/p' <<<"${states[1]}" |
    awk '{ print "pickup and trailer at", $0; towed = $2 > 20 && $1 - $2 < 6 } END { exit !towed }'
grep -F '"vehicle": null' <<<"${states[2]}"

echo "the quality wraps round and is remembered"
play <<<$'until "Quality: High" 1\ntap #Quality\nuntil "Quality: Low" 1'
play <<<'until "Quality: Low" 1'

echo "the frame-rate cap switches between 60 and 30"
play <<<$'until "Max FPS: 60" 1\ntap #FrameCap\nuntil "Max FPS: 30" 1\ntap #FrameCap\nuntil "Max FPS: 60" 1'

echo "the next vehicle, slow motion and the menu over a running scene"
play <<SCRIPT | grep -F '"position": [5, '
tap #AtTheWheel
until "Next vehicle"
wait 1
$(press N)
$(press -)
until "Time scale: 0.9" 1
$(press =)
$(press Escape)
until #OnFoot 1
state
SCRIPT

echo "in and out by touch"
"$playtest" run --touch --scene Demo - <<SCRIPT
until #GetIn
wait 1
finger 1 0.13 0.24
wait 0.1
finger 1 0.13 0.3
wait 0.1
finger 1 0.13 0.45
wait 2.5
finger 1 up
wait 0.2
tap #GetIn
until #GetOut 1
tap #GetOut
until #GetIn 1
SCRIPT

echo "the touch switches slide out, and are out again next time"
"$playtest" run --touch --scene DemoDrive --data-dir "$data" - <<SCRIPT
until #GetOut
tap #Open
until #Hitch 1
tap #Lights
SCRIPT
"$playtest" run --touch --scene DemoDrive --data-dir "$data" - <<<$'until #GetOut\nuntil #Hitch 0.1'
