#!/bin/bash
# At the start of the game, in the free car and the game as it ships, a minute of play pays about the same in every
# mode, and the first car to buy costs 15 to 25 minutes of it. A minute runs from the tap that starts a run to the tap
# that leaves its end panel: the opening camera sweep, the countdown and the panel count. The player takes the plain
# reward 1.5 s after the panel shows and goes on 1 s later; each scene load adds half a second, as in a real window.
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
price=$(sed -n 's/^Price: //p' "$build/content/garage/vehicles/coupe.yaml")
panel='autopilot off
wait 1.5
tap #TakeReward
until #Continue 5
wait 1
state'

# A launch from the menu on the save of $work/data, which it makes with the adverts off. Sets `earned` to the coins it
# earned and `took` to the seconds of play, from its first state line to its last.
play() { # script
    mkdir -p "$work/data"
    echo 'adverts: {enabled: false}' > "$work/data/settings.yaml"
    local before
    before=$(balance)
    "$build/playtest" run --content "$build/content" --data-dir "$work/data" - \
        <<< $'until #PlayLevels\nstate\n'"$1" > "$work/states" 2> "$work/log" || { cat "$work/log" && false; }
    earned=$(($(balance) - before))
    took=$(awk '/"time"/ { match($0, /"time": [0-9.]+/); t[++n] = substr($0, RSTART + 8, RLENGTH - 8) }
        END { printf "%.2f", t[n] - t[1] + 0.5 }' "$work/states")
}
balance() {
    [ -f "$work/data/save.db" ] || { echo 0 && return; }
    sqlite3 "$work/data/save.db" "SELECT coalesce((SELECT value FROM entries WHERE key = 'Balance_Money'), 0)"
}
rate() { awk -v c="$1" -v s="$2" 'BEGIN { printf "%d", c / s * 60 }'; }

# Levels from the first on, one launch each, until the car is paid for. The sanitizers are ten times slower and look
# for other faults, so they get the first ten.
coins=0 seconds=0 level=0
sanitized() { [ "${HAIRPIN_SANITIZE:-OFF}" != OFF ]; }
while { sanitized && [ $level -lt 10 ]; } || { ! sanitized && [ "$coins" -lt "$price" ]; }; do
    play "tap #PlayLevels
until \"GO!\" 30
autopilot on
until #TakeReward 120
$panel"
    [ "$earned" -gt 0 ] || { echo "level $((level + 1)) paid nothing" && false; }
    coins=$((coins + earned)) seconds=$(awk -v a="$seconds" -v b="$took" 'BEGIN { print a + b }') level=$((level + 1))
    [ $level -eq 1 ] && first=$(rate "$coins" "$seconds")
    [ $level -eq 10 ] && ten=$(rate "$coins" "$seconds")
    [ $level -le 60 ] || { echo "60 levels do not pay $price" && false; }
done
levels_minutes=$(awk -v s="$seconds" 'BEGIN { printf "%.1f", s / 60 }')

rm -rf "$work/data"
play "tap #PlayEndless
until \"How far can you go?\" 30
autopilot on
wait 120
tap #Stop
until #TakeReward 10
$panel"
endless=$(rate "$earned" "$took")

rm -rf "$work/data"
play "tap #PlayRace
until \"GO!\" 30
autopilot on
until #TakeReward 200
$panel"
race=$(rate "$earned" "$took")

echo "coins a minute: level 1 $first, the first ten levels $ten, the endless road $endless, the first race $race"
sanitized || echo "the car at $price: $levels_minutes minutes of levels from the first"
awk -v rates="$first $ten $endless $race" 'BEGIN { n = split(rates, r, " "); lo = hi = r[1]
    for (i = 2; i <= n; i++) { lo = r[i] < lo ? r[i] : lo; hi = r[i] > hi ? r[i] : hi }
    if (hi > 2 * lo) { print "the modes pay more than a factor of two apart"; exit 1 } }'
within() { # minutes
    awk -v m="$1" 'BEGIN { if (m < 15 || m > 25) { print "the car costs " m " minutes of play"; exit 1 } }'
}
sanitized || within "$levels_minutes"
for r in $endless $race; do within "$(awk -v p="$price" -v r="$r" 'BEGIN { print p / r }')"; done
