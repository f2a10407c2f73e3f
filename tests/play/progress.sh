#!/bin/bash
# Rewards, the pause menu and the end of the list, and what a second launch finds of them.
set -euo pipefail
source "$(dirname "$0")/support/small_levels.sh"

win='until "GO!"
key Up down
until #TakeReward 12
key Up up
wait 0.4'
press() { printf 'key %s down\nwait 0.05\nkey %s up\nwait 0.4\n' "$1" "$1"; }

begin "money and progress last into a second launch"
launch <<PLAY
until #PlayLevels
tap #PlayLevels
$win
tap #TakeReward
until #Continue 1
tap #Continue
$win
until "Get X5" 3
tap #MultiplyReward
until #Garage 2
state
tap #Garage
scene Menu 2
PLAY
factor=$(grep -oP '"x\K\d(?=", "x2", "x3", "x5")' "$work/states")
launch <<PLAY
until #PlayLevels
state
tap #PlayLevels
until #Pause
until "Level 3" 1
PLAY
expect states "\"$((100 + 100 * factor))\""

echo "pausing, picking a level, restarting and giving up"
launch --scene Level <<PLAY
until #Pause
$(press Escape)
until #Resume 0
state
tap #Levels
until #CloseLevels 1
wait 0.4
tap "4"
wait 1
$(press Escape)
until #Resume 0
$(press Escape)
until #Pause 0
until "GO!" 8
tap #Pause
until #Levels 1
tap #Levels
wait 0.5
tap "1"
until #Pause 2
until "Level 1" 1
until "GO!" 8
key Up down
wait 2
key Up up
tap #Pause
until #Resume 1
wait 0.3
tap #Restart
until "Level 1" 2
state
until #Pause 1
tap #Pause
until #GiveUp 1
tap #GiveUp
until #PlayLevels 2
state
PLAY
expect states '"scene": "Level".*"time_scale": 0,'
expect states '"scene": "Level".*"time_scale": 1,.*"position": \[0, 0, 14\]'
expect states '"scene": "Menu".*"time_scale": 1,'

begin "losing the focus pauses, but not over the pause menu"
launch --scene Level <<'PLAY'
until #Pause
focus off
until "while you are away" 1
focus on
wait 0.5
tap #Resume
until #Pause 1
tap #Pause
until #GiveUp 1
focus off
focus on
wait 0.5
tap #Resume
until "GO!" 8
PLAY

begin "keys alone lead from the finish to the next level"
launch --scene Level <<PLAY
$win
$(press Return)
until #Continue 2
$(press Return)
until "Level 2" 2
PLAY

begin "after the second-to-last entry the list goes on at entry 15, also in the next launch"
"$build/playtest" levels --content "$work/content" --data-dir "$work/data" 15 15 2> "$work/log"
launch --scene Level <<PLAY
until "Level 17"
$win
tap #TakeReward
until #Continue 1
tap #Continue
until "Level 101" 2
PLAY
launch --scene Level <<< 'until "Level 101"'

begin "a level that cannot be loaded leads back to the menu"
echo "template: nowhere" > "$work/content/small.yaml"
launch --scene Level <<'PLAY'
allow "small"
allow "cannot be built"
scene Level
until #PlayLevels 3
PLAY
