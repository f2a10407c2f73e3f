#!/bin/bash
# A game killed at any moment of a spree in the garage or the range's shop leaves a save in which the money and the
# goods agree: whatever is owned has been paid for, and whatever was paid for is owned.
set -euo pipefail

source "$(dirname "$0")/support/kills.sh" "$1" PURCHASE_KILL_ROUNDS

# Checks that the money left and the worth of the goods in the save add up to what there was at the start.
balanced() { # the accounting function, the money at the start, what the round was
    local left spent
    read -r left spent < <($1)
    [ $((left + spent)) -eq "$2" ] && echo "$left" && return
    echo "$3: $left left, goods worth $spent, of $2" >&2
    sqlite3 "$work/data/save.db" 'SELECT * FROM entries' >&2
    exit 1
}

# The money spent on a level of an upgrade line whose price rises by its first price at each level.
upgrade_costs() { # key of the line, first price
    local level
    level=$(saved "$1_Level")
    echo $(($2 * level * (level - 1) / 2))
}

garage_accounts() {
    local spent=0
    spent=$((spent + 19000 * $(saved CarIsBoughtLarkspur)))
    spent=$((spent + 850 * $(saved Body_materials2) + 2125 * $(saved Neon_colors1) + 2250 * $(saved whellIsBoughtCar2)))
    spent=$((spent + $(upgrade_costs Larkspur_Engine 475) + $(upgrade_costs Larkspur_Topspeed 475)))
    spent=$((spent + $(upgrade_costs Larkspur_Brakes 325) + $(upgrade_costs Larkspur_Handling 375)))
    echo "$(saved Balance_Money) $spent"
}

# The second car, a paint, a neon, wheels and every level of its four upgrade lines.
garage=$'until #PlayLevels\nstate\ntap #NextVehicle\ntap #BuyVehicle\nwait 0.05\ntap "850"\ntap #NeonTab\nwait 0.05
tap "2125"\ntap #WheelsTab\nwait 0.05\ntap "2250"\ntap #UpgradesTab\nwait 0.05'
for card in 0.25 0.38 0.52 0.65; do
    for ((level = 1; level < 8; level++)); do garage+=$'\n'"finger 0 $card 0.1"$'\nwait 0.05\nfinger 0 up\nwait 0.05'; done
done
garage+=$'\nstate\nwait 1'

seed Balance_Money=100000
kill_rounds "the garage" "balanced garage_accounts" 100000 "$garage"

# The range's shop pays coins for gems, ten to a gem, and coins or gems for its vehicles.
shop_accounts() {
    local soft hard bought=0 item
    soft=$(saved Currency_Soft)
    hard=$(saved Currency_Hard)
    for item in SoftCurrency_2=250 SoftCurrency_3=400 SoftCurrency_4=150; do
        case $(sqlite3 "$work/data/save.db" "SELECT value FROM entries WHERE key = '${item%=*}'") in
            Purchased | Selected) bought=$((bought + ${item#*=})) ;;
        esac
    done
    echo "$soft $((10 * hard + bought))"
}

shop=$'until #OpenShop\ntap #OpenShop\nwait 0.5\nstate'
for ((pack = 0; pack < 6; pack++)); do shop+=$'\ntap "200"\nwait 0.05'; done
shop+=$'\ntap "250"\nwait 0.05\ntap "400"\nwait 0.05\ntap "15"\nwait 0.05\nstate\nwait 1'

seed Currency_Soft=2000
kill_rounds "the range's shop" "balanced shop_accounts" 2000 "$shop" --scene Range
