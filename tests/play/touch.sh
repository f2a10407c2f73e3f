#!/bin/bash
# Each layout of on-screen controls drives with two fingers down, and the pause menu changes and remembers the layout.
set -euo pipefail
source "$(dirname "$0")/support/small_levels.sh"

# The last state must show a car that went well ahead and to the right.
expect_turned_right() {
    tail -1 "$work/states" | sed -E 's/.*"position": \[([^,]*), [^,]*, ([^]]*)\].*/\1 \2/' |
        awk '{ print "  at x, z:", $0; exit !($1 > 0.7 && $2 > 15) }'
}

drive() { # the layout's button in the pause menu, how to steer[, what the device reports first]
    launch --touch --scene Level <<PLAY
${3:-}
until "GO!"
until #Pause
tap #Pause
until #$1
wait 0.5
tap #$1
tap #Resume
wait 0.5
finger 1 0.92 0.15
wait 2.2
$2
wait 0.7
state
PLAY
    expect_turned_right
}

begin "buttons"
drive UseButtons "finger 2 0.22 0.15"

begin "tilt"
drive UseTilt $'finger 2 0.5 0.6\ntilt 0.3 -0.9 0' "tilt 0 -1 0"

begin "steering wheel"
drive UseWheel $'finger 2 0.132 0.41\nwait 0.05\nfinger 2 0.23 0.24'

echo "the layout is remembered, and lets go of the throttle when another takes its place"
launch --touch --scene Level <<PLAY
tilt 0 -1 0
until "GO!"
until #SteeringWheel
finger 1 0.92 0.15
wait 1.5
tap #Pause
wait 0.5
tap #UseTilt
tap #Resume
finger 1 up
wait 0.3
state
wait 1.5
state
PLAY
sed -E 's/.*"speed": ([0-9.]*).*/\1/' "$work/states" | xargs | awk '{ print "  speeds:", $0; exit !($1 > 4 && $2 < $1) }'

begin "the handbrake's button says what it does on each kind of vehicle"
launch --touch --scene Level <<< $'until "GO!"\nstate'
expect states '"Drift"'
sed -i 's/ID: 0,/ID: 0, IsMotorLevel: true,/' "$work/content/levels/index.yaml"
sed -i 's/reward: 100/&, motorcycle: true/' "$work/content/small.yaml"
launch --touch --scene Level <<< $'until "GO!"\nstate'
expect states '"Rear brake"'
if grep -q '"Drift"' "$work/states"; then echo "the motorcycle's handbrake says Drift" && false; fi
