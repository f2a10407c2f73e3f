#!/bin/bash
# The command lines of the game and of playtest: bad usage, and a machine without a display.
set -uo pipefail
build=$1

expect() { # status, pattern of the whole output, program, options
    local output status
    output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER "$build/$3" "${@:4}" 2>&1 </dev/null)
    status=$?
    [[ $status == "$1" && $output == $2 ]] && return
    echo "$3 ${*:4} ended with $status: $output"
    exit 1
}

expect 0 'Hairpin [0-9]*' hairpin --version
expect 0 '*Usage:*--fullscreen*' hairpin --help
expect 1 'hairpin: there is no display to open a window on' hairpin --offline

# status | what the output must hold | program and options. Each bad one says what is allowed, and nothing starts.
while IFS='|' read -r status pattern command; do
    read -ra words <<< "$command"
    expect "$status" "$pattern" "${words[@]}"
done <<'CASES'
0|Hairpin [0-9]*|hairpin --no-such-option --version
0|Hairpin [0-9]*|hairpin --size 0x100 --version
2|*Usage:*|hairpin --no-such-option
2|*WIDTHxHEIGHT*Usage:*|hairpin --size 0x100
2|*--data-dir: expected a value, not the option --touch*|hairpin --data-dir --touch
2|*--scene: expected a value, not the option --offline*|hairpin --scene --offline
2|*--vehicle: expected a value, not the option --revives*|playtest levels --vehicle --revives
2|*--content: expected a value, not the option --offline*|hairpin --content --offline
2|*--content: expected a value, not the option --draw*|playtest run --content --draw -
2|*--size: expected a value, not the option --touch*|hairpin --size --touch
2|*FIRST: expected a whole number from 0 to *, not '-5'*|playtest levels -5
2|*LAST: expected a whole number from 0 to *, not '1.5'*|playtest levels 0 1.5
2|*--upgrades: expected a whole number from 1 to *, not '0'*|playtest levels --upgrades 0
2|*--fps: expected a whole number from 5 to 1000, not 'fast'*|playtest run --fps fast -
2|*--fps: expected a whole number from 5 to 1000, not '4'*|playtest run --fps 4 -
2|*--seed: expected a whole number from 0 to 18446744073709551615, not '18446744073709551616'*|playtest content --seed 18446744073709551616
2|*--seed: expected a whole number from 0 to 18446744073709551615, not '-1'*|playtest content --seed -1
2|*--date: expected YYYY-MM-DDTHH:MM:SS*|playtest content --date tomorrow
2|*--data-dir: expected a value, not the option --draw*|playtest run --data-dir --draw -
CASES
