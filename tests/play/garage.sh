#!/bin/bash
# Money won in a level is spent in the garage, and each of the four upgrades changes how the car drives.
set -euo pipefail
source "$(dirname "$0")/support/small_levels.sh"

begin "a level pays for the rest"
sed -i 's/reward: 100/reward: 30000/' "$work/content/small.yaml"
launch --scene Level <<'PLAY'
until "GO!"
key Up down
until #TakeReward 12
wait 0.4
tap #TakeReward
until #Continue 1
PLAY
mv "$work/data" "$work/rich"
restore() { rm -rf "$work/data" && cp -r "$work/rich" "$work/data"; }

echo "a car, paint, neon, wheels and an upgrade, which a second launch still has"
restore
launch --touch <<'PLAY'
until #PlayLevels
tap #NextVehicle
tap #BuyVehicle
wait 0.1
tap "850"
tap #NeonTab
wait 0.1
tap "2125"
tap #WheelsTab
wait 0.1
tap "2250"
tap #UpgradesTab
wait 0.1
tap "325"
PLAY
launch <<< $'until #PlayLevels\nstate\ntap #UpgradesTab\nuntil "Lv 2" 1'
expect states '"Larkspur"'
expect states '"Level 2 · Larkspur"'
expect states "\"$((30000 - 19000 - 850 - 2125 - 2250 - 325))\""
grep -q '"850"' "$work/states" && { echo "the paint is for sale again" && false; }

echo "Play names what drives the level: not a locked car on the stand, nor a vehicle of the other kind"
restore
launch <<< $'until #PlayLevels\ntap #NextVehicle\nwait 0.1\nstate'
expect states '"Larkspur".*"Level 2 · Pip"'
sed -i 's/ID: 1,/ID: 1, IsMotorLevel: true,/' "$work/content/levels/index.yaml"
launch <<< $'until #PlayLevels\nstate'
expect states '"Pip".*"Level 2 · Burr"'
sed -i 's/ID: 1, IsMotorLevel: true,/ID: 1,/' "$work/content/levels/index.yaml"

begin "the upgrades" "[{length: 4000, width: 60}]"
# Buys levels of the card at that share of the screen's width, and drives. Prints the states as
# lines of x, z and speed.
drive() { # the card, how many levels, the script
    restore
    {
        printf 'until #PlayLevels\ntap #UpgradesTab\nwait 0.1\n'
        for ((i = 0; i < $2; i++)); do printf 'finger 0 %s 0.1\nwait 0.1\nfinger 0 up\nwait 0.1\n' "$1"; done
        printf 'tap #PlayLevels\nuntil "GO!" 12\n%s\n' "$3"
    } | launch
    sed -E 's/.*"position": \[([^,]+), [^,]+, ([^]]+)\].*"speed": ([^,]+),.*/\1 \2 \3/' "$work/states"
}

# Drives without and with four levels of one line, and expects the figure to grow by the factor at least.
compare() { # what, the card, the script, an awk program for the figure, the factor
    local plain tuned
    plain=$(drive "$2" 0 "$3" | awk "$4")
    tuned=$(drive "$2" 4 "$3" | awk "$4")
    echo "$1: $plain, upgraded $tuned"
    awk "BEGIN { exit !($plain > 0 && $tuned > $plain * $5) }"
}

compare "m/s after 4 s" 0.25 $'key Up down\nwait 4\nstate' '{ print $3 }' 1.1
compare "top speed" 0.38 $'key Up down\nwait 55\nstate' '{ print $3 }' 1.05
compare "m/s lost in 1 s of braking" 0.52 $'key Up down\nwait 8\nkey Up up\nstate\nkey Down down\nwait 1\nstate' \
    'NR == 1 { before = $3 } END { print before - $3 }' 1.08
compare "metres sideways in 1 s of steering" 0.65 $'key Up down\nwait 4\nkey Up up\nkey Right down\nwait 1\nstate' \
    '{ print $1 }' 1.05
