#!/bin/bash
# Random input breaks nothing, and the same seed gives the same run. MONKEY_SECONDS=3600 makes a soak test of it.
set -euo pipefail
build=$1
seconds=${MONKEY_SECONDS:-60}

play() { # seed, options
    printf 'until #PlayLevels\nmonkey %s %s\nstate\n' "$seconds" "$1" |
        "$build/playtest" run --date 2027-01-01T12:00:00 "${@:2}" - 2> >(grep -E '^(error|-:)|runtime error|Sanitizer|^ +#' >&2)
}

first=$(play 1)
[ "$first" = "$(play 1)" ] || { echo "the same seed gave two different runs" && false; }
play 2 --touch
