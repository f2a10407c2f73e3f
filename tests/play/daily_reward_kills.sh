#!/bin/bash
# A game killed at any moment of collecting daily rewards leaves a save as a clean end after one of the steps leaves it:
# the day collected, its date and what it paid, coins or a vehicle, go together, and so do the next day's turn and the
# day it moves on to.
set -euo pipefail
source "$(dirname "$0")/support/kills.sh" "$1" DAILY_KILL_ROUNDS

# The time of day of a payout depends on how many frames loading took; its day is what counts.
entries() {
    sqlite3 "$work/data/save.db" "SELECT key || ' = ' ||
        quote(CASE WHEN key LIKE '%Date%' THEN substr(value, 1, 10) ELSE value END) FROM entries ORDER BY key"
}

# Six days collected, the last yesterday; the seventh grants a vehicle. The game begins half a minute before midnight,
# and after midnight the menu, built again on the way back from a level, moves on to the next day.
options=(--date 2030-01-01T23:59:30)
seed LastPayedOutDayIndex=5 WillPayOutDayUpdated=1 "LastPayedOutDate='2029-12-31T20:00:00'" \
    "DateOfBeginningOfRewardCycle='2029-12-26T20:00:00'" Balance_Money=300
steps=('tap #DailyRewards
until #Day7 2
tap #Day7
wait 0.1' 'tap #Close
wait 40
tap #PlayLevels
until #Pause 12
tap #Pause
until #GiveUp 1
tap #GiveUp
until #PlayLevels 12' 'tap #DailyRewards
until #Day8 2
tap #Day8
wait 0.1')
kill_steps "the seventh and eighth days" whole_state 'until #PlayLevels'
