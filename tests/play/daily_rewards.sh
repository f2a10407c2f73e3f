#!/bin/bash
# A whole cycle of daily rewards and the start of the next, by keys alone, with days missed in between.
set -euo pipefail
source "$(dirname "$0")/support/small_levels.sh"

press() { for name; do printf 'key %s down\nwait 0.05\nkey %s up\nwait 0.4\n' "$name" "$name"; done; }

visit() { # days after the first launch, the hour
    launch --date "$(date -u -d "2031-12-20 + $1 days" +%F)T$2:00:00" <<PLAY
until #PlayLevels
$(press Up Up Up Right Left Return)
until #Day14 0
$(press Return Escape)
until #PlayLevels 0
state
PLAY
}

begin "the tiles of the days that grant a vehicle name it"
launch <<< $'until #PlayLevels\ntap #DailyRewards\nuntil #Day14 2\nstate'
expect states '"Day 7", "VIP", "Comet RR", "Day 8".*"Day 14", "VIP", "Scarlet GT"'

begin "each visit on a new day pays the next tile, and a second one nothing"
rewards=(250 375 500 750 1000 1250 1250 2000 2500 3125 3750 5000 6250 7500 250)
total=0
for day in "${!rewards[@]}"; do
    total=$((total + rewards[day]))
    shown=$(awk -v n=$total 'BEGIN { printf n < 10000 ? "%d" : "%.1fK", n < 10000 ? n : n / 1000 }')
    elapsed=$((day < 3 ? day : day + 10))
    visit $elapsed 08
    expect states "\"$shown\""
    case $day in
        6) expect states '"Comet RR"' ;;
        13 | 14) expect states '"Scarlet GT"' ;;
    esac
    if ((day % 13 == 0)); then
        visit $elapsed 23
        expect states "\"$shown\""
    fi
done

begin "a payout and a cycle dated decades ahead read as damaged: the next tile is paid, then nothing more that day"
visit 0 08
sqlite3 "$work/data/save.db" "UPDATE entries SET value = '2099-12-31T00:00:00'
    WHERE key IN ('LastPayedOutDate', 'DateOfBeginningOfRewardCycle')"
visit 0 09
expect states '"625"'
visit 0 10
expect states '"625"'
