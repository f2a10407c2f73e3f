#!/bin/bash
# The first car on the proving road: by keys and by autopilot, and the same at every frame rate.
set -euo pipefail
playtest=$1/playtest

# Plays the script on standard input. Each state becomes a line of: time, x, y, z, up's y, speed, grounded.
drive() { # frames a second
    "$playtest" run --scene ProvingRoad --fps "$1" - |
        sed -E 's/.*"time": ([^,]+),.*"position": \[([^]]+)\], "up": \[[^,]+, ([^,]+),.*"speed": ([^,]+),.*"grounded": (\w+).*/\1 \2 \3 \4 \5/; s/,//g'
}

watch() { # seconds
    for ((i = 0; i < $1 * 6; i++)); do printf 'wait 0.166\nstate\n'; done
}

within_two_percent() { # what, then the figures
    echo "$*"
    printf '%s\n' "${@:2}" | awk '$1 <= 0 { exit 1 } NR == 1 { first = $1 } $1 < first * 0.98 || $1 > first * 1.02 { exit 1 }'
}

straight=() whole=()
for fps in 30 60 144; do
    straight+=("$({ echo 'key Up down' && watch 20; } | drive $fps | awk '$4 > 500 && !t { t = $1 } END { print t + 0 }')")
    whole+=("$({ echo 'autopilot on' && watch 75; } | drive $fps | awk '
        $5 < 0.9 { tipped = 1 }
        $7 == "false" { flew = 1 }
        $4 > 1460 && !t { t = $1 }
        END { print flew && !tipped && $6 < 1 ? t + 0 : 0 }')")
done
within_two_percent "seconds for 500 m on the throttle key:" "${straight[@]}"
within_two_percent "seconds for the whole road by autopilot:" "${whole[@]}"

echo "the jump, with nothing but the throttle key"
{ printf 'autopilot on\nwait 52\nautopilot off\nkey Up down\n' && watch 5; } | drive 60 | awk '
    $5 < 0.9 { tipped = 1 }
    $7 == "false" { flew = 1 }
    END { exit !(flew && !tipped && $7 == "true" && $6 > 28) }'
