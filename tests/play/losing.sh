#!/bin/bash
# Every way to lose a level, and what the lose panel offers then.
set -euo pipefail
source "$(dirname "$0")/support/small_levels.sh"

# Holds the throttle from the start; the loss must come within a second or so of the time given, and the lose panel
# must say what it was.
lose_after() { # seconds, the panel's line
    launch --scene Level <<PLAY
until "GO!"
key Up down
wait $1
until #Pause 0
until #Revive 1.5
until "$2" 0
PLAY
}

# A case that starts on a small ledge away from the road.
begin_on_ledge() { # what, x, y, roll
    begin "$1" "" "remove: ['Spawner:OnRoad'], overrides: {Spawner: {position: [$2, $3, 0], rotation: [0, 0, $4]}}" \
        "{layer: Scenery, position: [$2, $3, 0], components: [BoxCollider: {Center: [0, -2, 0], Size: [6, 0.6, 6]}]}"
}

begin "falling through a gap onto the land" "[length: 50, {length: 60, gap: true}, length: 120]"
lose_after 4 "You left the road"

begin_on_ledge "falling past the land's edge" 900 0 0
lose_after 2.5 "You fell off the track"

begin_on_ledge "flying with no ground in sight" 900 900 0
lose_after 6.5 "You flew off the track"

begin_on_ledge "lying upside down" 40 40 180
lose_after 4.5 "You flipped over"
expect log "^Upside down"

begin "being stuck against a wall" "" "" "{template: levels/parts/buffer, on_road: 18}"
lose_after 5.2 "You got stuck"
expect log "^Stuck"

begin "standing on the open road is no loss"
launch --scene Level <<'PLAY'
until "GO!"
key Space down
wait 12
until #Pause 0
PLAY

begin "reviving beyond the gap, and finishing from there" "[length: 50, {length: 24, gap: true}, length: 140]" "" \
    "{template: levels/parts/checkpoint, on_road: 84}"
launch --scene Level <<'PLAY'
until "GO!"
key Up down
until #Revive 10
until "You left the road" 0
key Up up
wait 0.3
tap #Revive
until #Pause 1
wait 6
state
key Up down
until #TakeReward 10
PLAY
expect states '"time_scale": 1,.*"position": \[0, -?0[.0-9]*, 84\]'

begin "a wreck that rolls over the line wins nothing, and the revived run still can"
launch --scene Level <<'PLAY'
until "GO!"
key Up down
wait 4.3
tap #Restart
wait 4
until "You restarted the run" 0
state
tap #Revive
until #TakeReward 10
PLAY
expect states '"Revive".*"position": \[[^,]+, [^,]+, (8[1-9]|9[0-9]|1[0-9][0-9])'

begin "the fourth loss offers a skip, which skips one level however often it is pressed"
launch --scene Level <<PLAY
$(for _ in 1 2 3; do printf 'until #Restart\ntap #Restart\nuntil #Revive 1\nwait 0.6\ntap #Revive\n'; done)
until #Restart
tap #Restart
until #Skip 1
wait 0.6
key Return down
wait 0.04
key Return up
wait 0.04
key Return down
wait 0.04
key Return up
until #Pause 2
until "Level 2" 1
tap #Restart
until #Revive 1
PLAY

begin "an advert that comes with a loss leaves the revived run at full speed"
launch --scene Level --fps 20 <<'PLAY'
until #Restart
wait 180
tap #Restart
until #CloseAdvert 5
wait 2
tap #CloseAdvert
until #Revive 2
tap #Revive
wait 1
state
key Up down
until #TakeReward 10
PLAY
expect states '"time_scale": 1,'
