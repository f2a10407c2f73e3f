#!/bin/bash
# A game killed at any moment of changing the settings leaves a save as a clean end after one of the changes leaves it,
# and the player's settings.yaml as it was; the next launch starts and shows what the save holds.
set -euo pipefail
source "$(dirname "$0")/support/kills.sh" "$1" SETTINGS_KILL_ROUNDS

# The game reads the player's file and never writes it.
seed MusicEnabled=1 SoundEnabled=1 GraphicsQuality=1 MusicVolume=-10.0 SfxVolume=-20.0
printf '# mine\ndaily_rewards:\n  deadline: 0.5\n' | tee "$work/settings.yaml" > "$work/seed/settings.yaml"

# After the check of the save, a launch on it must reach the menu and show each sound on or off as saved.
relaunched() { # (unused), what the round was
    local step sound shown
    step=$(whole_state "$@")
    cmp "$work/settings.yaml" "$work/data/settings.yaml" >&2
    "$build/playtest" run --data-dir "$work/data" "${options[@]}" - > "$work/states" 2> "$work/log" \
        <<< $'until #PlayLevels\ntap #Settings\nuntil #MusicSwitch 1\nwait 0.5\nstate' || { cat "$work/log" >&2 && exit 1; }
    for sound in Music Sound; do
        shown=$(grep -q "\"$sound\", \"ON\"" "$work/states" && echo 1 || echo 0)
        [ "$shown" = "$(saved "${sound}Enabled")" ] || { echo "$2: $sound shows $shown against the save" >&2 && exit 1; }
    done
    echo "$step"
}

# Each sound off, the fast graphics, and then both volumes, which are saved as the panel closes. The waits before each
# give the kills room.
drag() { printf 'finger 0 0.631 %s\nwait 0.05\nfinger 0 %s %s\nwait 0.05\nfinger 0 up\nwait 0.05' "$1" "$2" "$1"; }
steps=($'wait 2\ntap #MusicSwitch\nwait 0.05' $'wait 2\ntap #SoundSwitch\nwait 0.05' $'wait 2\ntap "Fast"\nwait 0.05'
    "$(drag 0.582 0.5)"$'\n'"$(drag 0.446 0.46)"$'\nwait 2\ntap #Close\nwait 0.05')
kill_steps "the settings panel" relaunched $'until #PlayLevels\ntap #Settings\nuntil #MusicSwitch 1'
