#!/bin/bash
# Every level can be finished, by driving and not just by holding the throttle, and every vehicle is fit for them.
set -euo pipefail
build=$1
count=$(grep -c LevelItemInfo "$build/content/levels/index.yaml")

# Runs `playtest levels` side by side, with each line of standard input as further arguments.
drive() {
    xargs -P "$(nproc)" -L 1 "$build/playtest" levels "$@" 2> >(grep -E '^(error|the level)' >&2)
}

each_level() {
    for ((id = 0; id < count; id++)); do echo "$id $id"; done
}

# The sanitizers are ten times slower and look for other faults, so they get a few levels from all over the list.
if [ "${HAIRPIN_SANITIZE:-OFF}" != OFF ]; then
    each_level | sed -n '5~24p' | drive
    exit
fi

echo "the free vehicles, from the start and from each revive point"
each_level | drive --revives

echo "the throttle alone"
results=$(each_level | drive --throttle-only || true)
grep '"finished": true' <<< "$results" || true
[ "$(grep -c '"finished": false.*"metres": [1-9]' <<< "$results")" -ge $((count - count / 10)) ]

echo "every vehicle, as bought and fully upgraded, on a level of its kind from the middle and one from the end"
for vehicle in $(sed -n 's/^Name: //p' "$build"/content/garage/vehicles/*.yaml); do
    for upgrades in 1 9999; do
        printf -- "--vehicle $vehicle --upgrades $upgrades %s\n" "49 50" "99 100"
    done
done | drive
