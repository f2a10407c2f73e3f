#!/bin/bash
# Random input breaks nothing, and the same seed gives the same run. MONKEY_SECONDS=3600 makes a soak test of it.
set -euo pipefail
build=$1
seconds=${MONKEY_SECONDS:-60}

play() { # the menu to wait for, seed, options
    printf 'until #%s\nmonkey %s %s\nstate\n' "$1" "$seconds" "$2" |
        "$build/playtest" run --date 2027-01-01T12:00:00 "${@:3}" - 2> >(grep -E '^(error|-:)|runtime error|Sanitizer|^ +#' >&2)
}

first=$(play PlayLevels 1)
[ "$first" = "$(play PlayLevels 1)" ] || { echo "the same seed gave two different runs" && false; }
play PlayLevels 2 --touch
# The demo's scenes, the shooting range among them. Its log viewer reports an upload at the error level.
printf 'allow "[DocumentStoreLogsSender]: Note ="\nuntil #OnFoot\nmonkey %s 3\nstate\n' "$seconds" |
    "$build/playtest" run --scene DemoMenu - 2> >(grep -E '^-:|runtime error|Sanitizer|^ +#' >&2) >/dev/null
