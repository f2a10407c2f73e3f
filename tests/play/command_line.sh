#!/bin/bash
# The game's own command line: bad usage, and a machine without a display.
set -uo pipefail
game=$1/hairpin

expect() { # status, pattern of the whole output, options
    local output status
    output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER "$game" "${@:3}" 2>&1)
    status=$?
    [[ $status == "$1" && $output == $2 ]] && return
    echo "hairpin ${*:3} ended with $status: $output"
    exit 1
}

expect 0 'Hairpin [0-9]*' --version
expect 0 '*Usage:*--fullscreen*' --help
expect 2 '*Usage:*' --no-such-option
expect 2 '*WIDTHxHEIGHT*Usage:*' --size 0x100
expect 1 'hairpin: there is no display to open a window on' --offline
