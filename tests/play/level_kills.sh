#!/bin/bash
# A game killed at any moment of winning levels leaves a save as a clean end after one of the steps leaves it: the level
# marked won, the next opened, the losses forgotten and the list wrapped at its end go together, and the reward is
# paid once, for a level won. What each level pays is learned from those clean runs.
set -euo pipefail
source "$(dirname "$0")/support/small_levels.sh"
source "$(dirname "$0")/support/kills.sh" "$1" LEVEL_KILL_ROUNDS

begin "the sixteenth level, and the seventeenth, whose win wraps the list"
options+=(--content "$work/content")
completed=()
for level in {0..14}; do completed+=("Level__$level='Completed'"); done
seed "${completed[@]}" "Level__15='Opened'" LosesCount=2 Balance_Money=500
win='key Up down
until #TakeReward 12
key Up up'
paid='tap #TakeReward
wait 0.1'
steps=("$win" "$paid" 'until #Continue 1
tap #Continue
until "GO!" 12'$'\n'"$win" "$paid")
kill_steps "two levels won" whole_state 'until #PlayLevels
tap #PlayLevels
until "GO!" 12'
