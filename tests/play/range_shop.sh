#!/bin/bash
# The range's shop: refusal, adverts, currency, the wait between purchases and a bought skip, across two relaunches.
set -euo pipefail

build=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

# Plays the script on standard input, launched at the given time of day.
play() { "$build/playtest" run --scene Range --data-dir "$data" --date "2030-01-01T$1" -; }

# Every further argument is among the texts of the state line in the first.
shows() {
    local state=$1
    shift
    for text in "$@"; do
        grep -qF "$text" <<<"$state" || { echo "no $text in $state" >&2; exit 1; }
    done
}

watch_advert='tap #PayAdverts
until #CloseAdvert
tap #CloseAdvert
wait 1.2'
open_shop='until #OpenShop
tap #OpenShop
wait 0.5'

# With an empty purse nothing is sold. One advert of the two is watched.
state=$(play 10:00:00 <<SCRIPT
$open_shop
tap "250"
tap "200"
$watch_advert
state
SCRIPT
)
shows "$state" '"500 coins", "1"' '"Pickup", "250"' '"0", "0"'

# The second advert buys the coins, and they buy gems and a car. The countdown takes no tap.
state=$(play 10:05:00 <<SCRIPT
$open_shop
$watch_advert
until "00:5" 1
tap #PayAdverts
wait 1
tap "200"
tap "250"
wait 1.2
state
SCRIPT
)
shows "$state" '"500 coins", "00:5' 'On show' '"50", "20"'

# All is still there, and so is the rest of the wait. The gems pay for a skip.
states=$(play 10:05:40 <<SCRIPT
$open_shop
state
until "00:01" 60
wait 3
state
tap #Close
until #GiveUp
tap #GiveUp
until #Skip
wait 0.3
tap #Skip
wait 3
$open_shop
state
tap #Close
until #OpenLog
tap #OpenLog
until #SaveLog
wait 0.3
allow "InGameLogViewer"
tap #SaveLog
tap #ProblemsOnly
until "Upload failed" 2
SCRIPT
)
shows "$(sed -n 1p <<<"$states")" '"500 coins", "00:' 'On show' '"50", "20"'
shows "$(sed -n 2p <<<"$states")" '"500 coins", "2"'
shows "$(sed -n 3p <<<"$states")" '"50", "15"'
test -s "$data/logs.txt"
