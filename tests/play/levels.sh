#!/bin/bash
# Every level can be finished with the free vehicles, from its start and from each of its revive points.
set -euo pipefail
last=$(($(grep -c LevelItemInfo "$1/content/levels/index.yaml") - 1))
for id in $(seq 0 $last); do echo "$id $id"; done |
    xargs -P "$(nproc)" -L 1 "$1/playtest" levels --revives 2> >(grep -E '^(error|the level)' >&2)
