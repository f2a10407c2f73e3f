#!/bin/bash
# The vehicle demo: its menu, a trip on foot and with the trailer, and changing vehicle at the wheel.
set -euo pipefail
playtest=$1/playtest
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

play() { { printf 'until "On foot"\nwait 1\n' && cat; } | "$playtest" run --scene DemoMenu --data-dir "$data" -; }
hold() { printf 'key %s down\nwait %s\nkey %s up\nwait 0.2\n' "$1" "$2" "$1"; }
press() { hold "$1" 0.05; }

echo "walk to the pickup, get in, hitch the trailer, drive off and get out; a key is hinted only where it does something"
mapfile -t states < <(play <<SCRIPT
tap #OnFoot
until "Move"
wait 1
$(press F)
state
$(hold W 1.8)
state
$(press F)
wait 1
state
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
if grep -F '"Get in or out"' <<<"${states[0]}"; then echo "getting in is hinted with no vehicle in reach"; exit 1; fi
grep -F '"Get in or out"' <<<"${states[1]}" >/dev/null
for on_foot in 0 1 4; do
    if grep -E '"(Camera|Hitch)"' <<<"${states[$on_foot]}"; then echo "a key of the wheel is hinted on foot"; exit 1; fi
done
if grep -F '"Hitch"' <<<"${states[2]}"; then echo "hitching is hinted with no trailer at the hitch"; exit 1; fi
grep -F '"Camera"' <<<"${states[3]}" >/dev/null && grep -F '"Hitch"' <<<"${states[3]}" >/dev/null
sed -nE 's/.*"position": \[[^,]+, [^,]+, ([^]]+)\].*"trailer": \[[^,]+, [^,]+, ([^]]+)\].*/\1 \2/p' <<<"${states[3]}" |
    awk '{ print "pickup and trailer at", $0; towed = $2 > 20 && $1 - $2 < 6 } END { exit !towed }'
grep -F '"vehicle": null' <<<"${states[4]}"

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

echo "a motorcycle has no hitch, so T is not hinted at its wheel"
bike=$(play <<SCRIPT | grep -F '"vehicle": {'
tap #AtTheWheel
until "Next vehicle"
wait 1
$(press N)
$(press N)
wait 1
state
SCRIPT
)
grep -F '"position": [-3.5, ' <<<"$bike" >/dev/null
if grep -F '"Hitch"' <<<"$bike"; then echo "hitching is hinted on a motorcycle"; exit 1; fi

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
until #Lights 1
tap #Lights
SCRIPT
"$playtest" run --touch --scene DemoDrive --data-dir "$data" - <<<$'until #GetOut\nuntil #Lights 0.1'
