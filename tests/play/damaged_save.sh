#!/bin/bash
# A save whose entries hold nonsense, or whose file is cut short or rubbish, still lets the game start and drive.
set -euo pipefail
source "$(dirname "$0")/support/small_levels.sh"

begin "a save with money spent, a level won and a daily reward taken"
sed -i 's/reward: 100/reward: 30000/' "$work/content/small.yaml"
launch <<'PLAY'
until #PlayLevels
tap #PlayLevels
until "GO!"
key Up down
until #TakeReward 12
key Up up
wait 0.4
tap #TakeReward
until #Continue 1
tap #Continue
until #Pause
tap #Pause
until #GiveUp 1
tap #GiveUp
until #PlayLevels 4
tap #NextVehicle
tap #BuyVehicle
wait 0.1
tap "850"
tap #NeonTab
wait 0.1
tap "2125"
tap #UpgradesTab
wait 0.1
tap "325"
tap #DailyRewards
wait 1
PLAY
# Entries that the play above leaves unwritten but the game reads.
for key in Balance_Money endless_highScore level_complete_count mp_level_index LastLoadedLevel LosesCount MusicEnabled \
    SoundEnabled IsAdsDisabled InAirTutorialShown CurrentLevelID TouchLayout Quality EndlessVehicle; do
    sqlite3 "$work/data/save.db" "INSERT OR IGNORE INTO entries VALUES ('$key', 1)"
done
mv "$work/data" "$work/seed"
[[ $(sqlite3 "$work/seed/save.db" 'SELECT count(*) FROM entries') -gt 40 ]]

drive='until #PlayLevels
tap #PlayLevels
until "GO!"
key Up down
wait 3
state'

# Damages a copy of the save, then plays from the menu into a level; the car must be moving.
case_of() { # what, shell command run in the save folder, more lines of the script
    echo "$1"
    rm -rf "$work/data" && cp -r "$work/seed" "$work/data"
    (cd "$work/data" && eval "$2")
    cp -r "$work/data" "$work/damaged"
    launch <<< "${3:-}$drive"
    expect states '"speed": ([5-9]|[1-9][0-9])\.'
}
every() { echo "sqlite3 save.db \"UPDATE entries SET value = $1\""; }

for value in "'rubbish'" "''" -1 -2147483648 2147483647 9223372036854775807 0.5 -1e308 1e308 "x'00ff'" NULL \
    "'9999-99-99T99:99:99'"; do
    case_of "every entry set to $value" "$(every "$value")"
    rm -rf "$work/damaged"
done

# A damaged file is kept aside as it was found, and a new save begins beside it.
for damage in "truncate -s 3000 save.db" "truncate -s 100 save.db" "head -c 20000 /dev/urandom > save.db" \
    "sqlite3 save.db 'DROP TABLE entries; CREATE TABLE entries (other)'"; do
    case_of "a save.db damaged by: $damage" "$damage"
    cmp "$work/damaged/save.db" "$work/data/save.db.damaged"
    sqlite3 "$work/data/save.db" 'SELECT count(*) FROM entries' > /dev/null
    rm -rf "$work/damaged"
done

case_of "an empty save.db" "truncate -s 0 save.db"
rm -rf "$work/damaged"

# What cannot be read at all is left alone: play goes on without saving.
case_of "a save.db that cannot be opened" "rm save.db && mkdir save.db && echo mine > save.db/keep" \
    'allow "progress cannot be saved for now"
allow "could not be saved and is lost"
'
diff -r "$work/damaged/save.db" "$work/data/save.db"
