#!/bin/bash
# A save that another program holds while the game starts is never written over by a run that began without it. Each
# hold length, by what the player then does, ends with the save as it was before launch, or with that and only what
# was done after the game had read it. HELD_SAVE_TABLE=full plays every pair; otherwise each length and each moment
# once.
set -euo pipefail
source "$(dirname "$0")/support/small_levels.sh"
holder=
trap '[ -z "$holder" ] || kill "$holder" 2> /dev/null || true; rm -rf "$work"' EXIT
day=(--date 2030-01-02T10:00:00)

# What the player does once in the menu, after the title screen. Each changes what its name says, and nothing else
# that the others change: the money, the levels, the goods, the daily cycle or the settings.
declare -A moments=(
    [title]=''
    [menu]=$'wait 1'
    [level_won]=$'tap #PlayLevels\nuntil "GO!"\nkey Up down\nuntil #TakeReward 12\nkey Up up\nwait 0.4'
    [reward_taken]=$'tap #PlayLevels\nuntil "GO!"\nkey Up down\nuntil #TakeReward 12\nkey Up up\nwait 0.4
tap #TakeReward\nuntil #Continue 1\nwait 0.5'
    [purchase]=$'tap #NextVehicle\ntap #BuyVehicle\nwait 0.5'
    [daily_tile]=$'tap #DailyRewards\nuntil #Day14 2\ntap #Day2\nwait 1'
    [settings_change]=$'tap #Settings\nuntil #MusicSwitch 1\ntap #MusicSwitch\nwait 0.2\ntap #Close\nwait 0.5'
)
order=(title menu level_won reward_taken purchase daily_tile settings_change)

# A save with progress of every kind: level 1 won and its reward taken, the first daily tile, the music quieter, and
# more money than the second car costs.
begin "a save with progress"
launch --date 2030-01-01T10:00:00 <<< "until #PlayLevels
${moments[reward_taken]}
tap #Continue
until #Pause 2
tap #Pause
until #GiveUp 1
tap #GiveUp
until #PlayLevels 4
${moments[daily_tile]/Day2/Day1}"
sqlite3 "$work/data/save.db" "UPDATE entries SET value = 50000 WHERE key = 'Balance_Money';
    UPDATE entries SET value = -12.0 WHERE key = 'MusicVolume'"
mv "$work/data" "$work/seed"

# Every entry, a line each. A run that waited on the title screen lived through more of the game's clock, so the times
# of day are left out of the daily cycle's dates; its days are compared.
entries() {
    sqlite3 "$1/save.db" "SELECT key || ' = ' || quote(value) FROM entries ORDER BY key" |
        sed -E "s/^([^ ]+ = '[0-9]{4}-[0-9]{2}-[0-9]{2})T[0-9:]{8}'$/\1'/"
}

# The keys in which two saves differ, by what they hold.
differences() { # expected, found
    diff <(echo "$1") <(echo "$2") | sed -nE 's/^[<>] ([^ ]+) = .*/\1/p' | sort -u | tr '\n' ' '
}

# Takes the lock that keeps every reader and writer off the save, and lets go after that many real seconds, or with
# "run" when the run has ended.
hold() { # seconds or run
    rm -f "$work/held"
    python3 - "$work/data/save.db" "$1" "$work/held" <<'PY' &
import pathlib, sqlite3, sys, time
save = sqlite3.connect(sys.argv[1], isolation_level=None)
save.execute("BEGIN EXCLUSIVE")
pathlib.Path(sys.argv[3]).touch()
time.sleep(float(sys.argv[2]) if sys.argv[2] != "run" else 600)
PY
    holder=$!
    while [ ! -e "$work/held" ]; do sleep 0.01; done
}

release() {
    kill "$holder" 2> /dev/null || true
    wait "$holder" 2> /dev/null || true
    holder=
}

# The lines that take a player from the launch to the moment, or that keep them on the title screen until they quit.
reach() { # moment
    [ "$1" = title ] && echo 'wait 0.5' || echo 'until #PlayLevels 60'
}

# The save that a run of the moment leaves when nothing holds the save: what a run that waited must leave.
declare -A clean
for moment in "${order[@]}"; do
    rm -rf "$work/data" && cp -r "$work/seed" "$work/data"
    launch "${day[@]}" <<< "$(reach $moment)"$'\n'"${moments[$moment]}"
    clean[$moment]=$(entries "$work/data")
done
seeded=$(entries "$work/seed")
[ "${clean[title]}" = "$seeded" ]
for moment in "${order[@]:2}"; do
    [ "${clean[$moment]}" != "${clean[menu]}" ] || { echo "$moment changes nothing" && false; }
done

# One launch on a held save. A player who waits at the title screen plays on the save once it is free; one who plays
# without saving must leave it as it was, also when it comes free in the middle of play.
held_run() { # seconds or run, waits or unsaved, moment
    local length=$1 way=$2 moment=$3 script='' expected found
    if [ "$way" = waits ]; then
        expected=${clean[$moment]}
        script+=$(reach $moment)
    else
        expected=$seeded
        script+=$'until "Another program is using your save" 30\ntap "Play without saving"\nstate\n'
        [ $moment = title ] && script+=$(reach title) ||
            script+=$'until #PlayLevels 30\nuntil "Progress is not being saved" 1'
    fi
    rm -rf "$work/data" && cp -r "$work/seed" "$work/data"
    : > "$work/states"
    rm -f "$work/opened"
    if [ "$length" = run ]; then
        hold run
    elif [ "$way" = waits ]; then
        # The game may take longer to start than a short hold lasts, and would then find nothing to wait for: the hold
        # lasts from the moment the game has the save open, which it reads at once.
        hold run
        (
            until [ -e "$work/opened" ]; do
                kill -0 "$holder" 2> /dev/null || exit 0
                for game in $(pgrep -f -- "--data-dir $work/data( |$)"); do
                    for file in /proc/$game/fd/*; do
                        [ "$(readlink "$file" 2> /dev/null)" != "$work/data/save.db" ] || touch "$work/opened"
                    done
                done
                sleep 0.01
            done
            sleep "$length"
            kill "$holder" 2> /dev/null || true
        ) &
    else
        # A busy machine may take longer to start than the hold lasts, and the player would then find no choice to
        # make: the hold of one who plays without saving lasts from that choice.
        hold run
        (
            while kill -0 "$holder" 2> /dev/null && ! grep -q scene "$work/states"; do sleep 0.01; done
            sleep "$length"
            kill "$holder" 2> /dev/null || true
        ) &
    fi
    # A hold that the game waits out, or that the player chooses to play past, is handled, and the run ends with status
    # 0. One that the player saw has been told as what it is.
    launch "${day[@]}" <<< "$script"$'\n'"${moments[$moment]}"
    release
    [ "$way" = unsaved ] || [ "$length" = run ] || [ -e "$work/opened" ] ||
        { echo "the game never opened the save while it was held" && return 1; }
    [ "$way" = waits ] || grep -q "^warning: .*another program is using the save" "$work/log" ||
        { cat "$work/log" && return 1; }
    found=$(entries "$work/data")
    if [ "$found" = "$expected" ]; then
        printf '%-5s %-7s %-16s whole\n' "$length" "$way" "$moment"
    else
        printf '%-5s %-7s %-16s differs in: %s\n' "$length" "$way" "$moment" "$(differences "$expected" "$found")"
        cat "$work/log" >&2
        return 1
    fi
}

# A save that cannot be read at launch for another reason than a lock, here a folder where its journal goes, is not
# waited for, and the game begins without it. When it can be read in the middle of play, the run must leave it whole.
# The game tries the save again after waits that grow to 600 frames, and plays on for 300 s after the moment: a run
# goes about a hundred times faster than the clock, so that is seconds in which this script, however late a busy
# machine lets it see the menu, takes the journal's folder away while tries still follow.
unreadable_run() { # moment
    local moment=$1 game found
    rm -rf "$work/data" && cp -r "$work/seed" "$work/data"
    mkdir "$work/data/save.db-journal"
    # The game's shell opens the states only once it runs, and those of the run before say "scene" too.
    : > "$work/states"
    "$build/playtest" run --content "$work/content" --data-dir "$work/data" "${day[@]}" - > "$work/states" 2> "$work/log" \
        <<< $'allow "progress cannot be saved for now"\nallow "the run has gone on without it"\nuntil #PlayLevels 60\nstate
'"${moments[$moment]}"$'\nwait 300' &
    game=$!
    while ! grep -q scene "$work/states" && kill -0 $game 2> /dev/null; do sleep 0.01; done
    rmdir "$work/data/save.db-journal"
    wait $game || { cat "$work/log" && return 1; }
    grep -q "the run has gone on without it" "$work/log" || { cat "$work/log" && return 1; }
    found=$(entries "$work/data")
    if [ "$found" = "$seeded" ]; then
        printf '%-5s %-7s %-16s whole\n' journal unsaved "$moment"
    else
        printf '%-5s %-7s %-16s differs in: %s\n' journal unsaved "$moment" "$(differences "$seeded" "$found")"
        return 1
    fi
}

echo "hold  player  moment           save"
if [ "${HELD_SAVE_TABLE:-}" = full ]; then
    for length in 0.1 0.3 1 3 run; do
        for moment in "${order[@]}"; do
            [ $length = run ] || held_run $length waits $moment
            held_run $length unsaved $moment
        done
    done
    for moment in "${order[@]:1}"; do unreadable_run $moment; done
else
    held_run 0.1 waits title
    held_run 0.1 waits reward_taken
    held_run 0.3 waits purchase
    held_run 1 waits daily_tile
    held_run 0.3 unsaved level_won
    held_run 1 unsaved reward_taken
    held_run 3 unsaved settings_change
    held_run 3 waits level_won
    held_run 3 unsaved menu
    held_run run unsaved purchase
    unreadable_run reward_taken
fi
