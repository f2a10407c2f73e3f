#!/bin/bash
# A motorcycle level from a crash to the finish.
set -euo pipefail
source "$(dirname "$0")/support/small_levels.sh"
# Every entry is the one level, which is ridden on a motorcycle.
sed -i 's/ID: \([0-9]*\),/ID: \1, IsMotorLevel: true,/' "$work/content/levels/index.yaml"

begin "a crash slows time and loses the run; revived, the rider takes a jump and a bend to the finish" \
    "[length: 200, {length: 14, ramp: 8}, {length: 10, gap: true, climb: -1.5}, length: 90, {radius: 50, turn: 70}, length: 120]" \
    "" "{template: obstacles/barrier, on_road: 70}"
sed -i 's/reward: 100/&, motorcycle: true/' "$work/content/small.yaml"
launch --scene Level <<'PLAY'
until "GO!"
state
key Up down
wait 5.2
state
until #Revive 8
until "You fell off the motorcycle" 0
key Up up
wait 0.6
tap #Revive
until #Pause 1
autopilot on
until #TakeReward 45
PLAY
expect states '"time_scale": 0\.1'
# The key hints are the motorcycle's, before the first key hides them.
expect states '"Space", "Rear brake", "Q E", "Lean"\]'
grep -qE '"(Drift|Boost)"' "$work/states" && { echo "a car's or a boost's key is shown on the motorcycle" && false; }

echo "a motorcycle with a boost shows its key"
sed -i 's/MaxMotorTorque: 46, SpeedLimit: 54/&, EnableBoost: true/' "$work/content/vehicles/bikes/scrambler.yaml"
launch --scene Level <<< $'until "GO!"\nstate'
expect states '"Lean", "Shift", "Boost"\]'
