#!/bin/bash
# A game killed at any moment of a spree in the garage or the range's shop leaves a save in which the money and the
# goods agree: whatever is owned has been paid for, and whatever was paid for is owned.
set -euo pipefail

build=$1
work=$(mktemp -d)
game=
trap '[ -z "$game" ] || kill -KILL "$game" 2> /dev/null || true; rm -rf "$work"' EXIT
rounds=${PURCHASE_KILL_ROUNDS:-40}
# The sanitizers are ten times slower; a few rounds still find a torn purchase.
[ "${HAIRPIN_SANITIZE:-OFF}" = OFF ] || rounds=${PURCHASE_KILL_ROUNDS:-12}

# The save of a first launch, with these keys set.
seed() { # key=value ...
    rm -rf "$work/seed"
    "$build/playtest" run --data-dir "$work/seed" --date 2030-01-01T10:00:00 - <<< 'wait 0.1' > /dev/null 2>&1
    local pair
    for pair in "$@"; do sqlite3 "$work/seed/save.db" "INSERT OR REPLACE INTO entries VALUES('${pair%=*}', ${pair#*=})"; done
}

# The saved integer under the key, 0 when there is none.
saved() { sqlite3 "$work/data/save.db" "SELECT coalesce((SELECT value FROM entries WHERE key = '$1'), 0)"; }

# Waits while the game runs and has printed fewer state lines than given.
await_states() { # how many
    while [ "$(wc -l < "$work/states")" -lt "$1" ] && kill -0 $game 2> /dev/null; do sleep 0.002; done
}

# Launches the script from the seed and waits for its first state line, which comes just before the first purchase.
# Then it kills the game that many milliseconds later, or with "none" lets it end and prints how many milliseconds
# passed until the second state line, which comes just after the last purchase.
spree() { # milliseconds or none, script, options of playtest...
    local delay=$1 script=$2 begun
    shift 2
    rm -rf "$work/data" && cp -r "$work/seed" "$work/data"
    : > "$work/states"
    "$build/playtest" run --data-dir "$work/data" --date 2030-01-01T10:00:00 "$@" - <<< "$script" \
        > "$work/states" 2> "$work/log" &
    game=$!
    await_states 1
    begun=$(date +%s%N)
    if [ "$delay" = none ]; then
        await_states 2
        echo $((($(date +%s%N) - begun) / 1000000))
        wait $game || { cat "$work/log" && false; }
    else
        sleep "$(awk -v ms="$delay" 'BEGIN { printf "%.3f", ms / 1000 }')"
        kill -KILL $game 2> /dev/null || true
        wait $game 2> /dev/null || true
    fi
    game=
}

# Checks that the money left and the worth of the goods in the save add up to what there was at the start.
balanced() { # the accounting function, the money at the start, what the round was
    local left spent
    read -r left spent < <($1)
    [ $((left + spent)) -eq "$2" ] && echo "$left" && return
    echo "$3: $left left, goods worth $spent, of $2" >&2
    sqlite3 "$work/data/save.db" 'SELECT * FROM entries' >&2
    exit 1
}

# Plays the spree through once, to learn how long it takes, then kills it at random moments of that time, and checks
# the accounts after each kill. Some of the kills must fall between the first purchase and the last, or the rounds
# proved nothing.
kill_rounds() { # what, the accounting function, the money at the start, then as spree without the delay
    local what=$1 account=$2 start=$3 midway=0 round window left end
    shift 3
    window=$(spree none "$@")
    end=$(balanced $account "$start" "$what played through")
    echo "$what: $((start - end)) spent in $window ms; money left after each kill:"
    for ((round = 0; round < rounds; round++)); do
        spree $((RANDOM % (window + 1))) "$@"
        left=$(balanced $account "$start" "round $round")
        printf '%s ' "$left"
        [ "$left" -eq "$start" ] || [ "$left" -eq "$end" ] || midway=$((midway + 1))
    done
    echo
    echo "$midway of $rounds kills fell during the spree"
    [ $midway -ge $((rounds / 4)) ]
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
kill_rounds "the garage" garage_accounts 100000 "$garage"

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
kill_rounds "the range's shop" shop_accounts 2000 "$shop" --scene Range
