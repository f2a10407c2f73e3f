#!/bin/bash
# One copy of the game per data folder; a save held by another program, or a disk over its size limit, costs no
# progress and no crash, and the player is told.
set -euo pipefail
if [ -z "${HAIRPIN_OWN_DISPLAY:-}" ]; then
    HAIRPIN_OWN_DISPLAY=1 exec xvfb-run --auto-servernum --server-args="-screen 0 800x480x24" bash "$0" "$@"
fi
build=$(realpath "$1")
work=$(mktemp -d)
pids=()
trap 'for pid in "${pids[@]}"; do kill -KILL "$pid" 2> /dev/null || true; done; rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy

fail() {
    echo "$1" >&2
    [ -z "${2:-}" ] || cat "$2" >&2
    exit 1
}

# A save of a first launch in the folder, with the money given.
seed() { # folder, money
    rm -rf "$1"
    "$build/playtest" run --data-dir "$1" - <<< 'wait 0.1' > /dev/null 2>&1
    sqlite3 "$1/save.db" "INSERT OR REPLACE INTO entries VALUES ('Balance_Money', $2)"
}

# Starts the game in the window on the folder, and waits until it has logged the text.
start_game() { # folder, log, text
    "$build/hairpin" --offline --size 800x480 --data-dir "$1" 2> "$2" 3>&- &
    game=$!
    pids+=("$game")
    for _ in {1..240}; do
        grep -q "$3" "$2" && return
        kill -0 $game 2> /dev/null || fail "the game ended before it logged: $3" "$2"
        sleep 0.25
    done
    fail "never logged: $3" "$2"
}

# Waits for the text in the log of a game that goes on running.
await_log() { # log, text
    for _ in {1..240}; do
        grep -q "$2" "$1" && return
        sleep 0.25
    done
    fail "never logged: $2" "$1"
}

sums() { find "$1" -type f -exec md5sum {} + | sort; }

# Clicks away the message box of a game that refuses to run, until the game has ended.
close_box() { # the game
    local box width height left top
    for _ in {1..40}; do
        kill -0 "$1" 2> /dev/null || return 0
        # The box has no window manager to focus it here, so its button is clicked: centred, in its lower quarter.
        box=$(xwininfo -root -children | sed -nE 's/.*"Hairpin": \(\)  ([0-9]+)x([0-9]+)\+(-?[0-9]+)\+(-?[0-9]+).*/\1 \2 \3 \4/p')
        if [ -n "$box" ]; then
            read -r width height left top <<< "$box"
            xdotool mousemove $((left + width / 2)) $((top + height * 3 / 4)) click 1
        fi
        sleep 0.25
    done
}

echo "a second copy on the same folder"
seed "$work/one" 5000
start_game "$work/one" "$work/first.log" "Loaded scene with index 1"
first=$game
# Stopped, the first copy still holds the folder but writes nothing, so any change would be the second copy's.
kill -STOP $first
before=$(sums "$work/one")
message="another copy of the game is running on the data folder $work/one"

status=0
"$build/playtest" run --data-dir "$work/one" - <<< 'wait 1' > /dev/null 2> "$work/second.log" || status=$?
[ $status -ne 0 ] || fail "a second playtest ran"
grep -q "$message" "$work/second.log" || fail "the second playtest did not say why" "$work/second.log"

# In a window the refusal is also a message box, which waits for its button.
"$build/hairpin" --offline --data-dir "$work/one" 2> "$work/second.log" &
second=$!
pids+=("$second")
close_box $second
status=0
wait $second || status=$?
[ $status -ne 0 ] || fail "a second game ran"
grep -q "$message" "$work/second.log" || fail "the second game did not say why" "$work/second.log"

# Nothing inside the folder keeps the second copy off, so nothing done there lets it in; nor does moving the folder.
refused() { # what was done, the folder the second copy is given
    local status=0
    "$build/playtest" run --data-dir "$2" - <<< 'wait 1' > /dev/null 2> "$work/second.log" || status=$?
    [ $status -eq 1 ] || fail "after $1, a second playtest ended with $status" "$work/second.log"
    grep -q "another copy of the game is running on the data folder $2" "$work/second.log" ||
        fail "after $1, the second playtest did not say why" "$work/second.log"
}
for change in "touch lock" "rm lock" "mkdir lock" "rm -r lock && ln -s /nowhere lock" "rm lock && mkfifo lock"; do
    (cd "$work/one" && eval "$change")
    refused "$change" "$work/one"
done
mv "$work/one" "$work/moved"
refused "moving the folder" "$work/moved"
mv "$work/moved" "$work/one"
rm "$work/one/lock"
[ "$(sums "$work/one")" = "$before" ] || fail "a refused copy wrote to the data folder"

# A killed copy leaves nothing held.
kill -KILL $first
wait $first 2> /dev/null || true
"$build/playtest" run --data-dir "$work/one" - <<< 'wait 1' > /dev/null 2> "$work/after.log" ||
    fail "no copy could start after the first was killed" "$work/after.log"

echo "a data folder that cannot be had"
: > "$work/file"
for program in playtest hairpin; do
    status=0
    if [ $program = playtest ]; then
        "$build/playtest" run --data-dir "$work/file" - <<< 'wait 1' > /dev/null 2> "$work/unlockable.log" || status=$?
    else
        "$build/hairpin" --offline --data-dir "$work/file" 2> "$work/unlockable.log" &
        unlockable=$!
        pids+=("$unlockable")
        close_box $unlockable
        wait $unlockable || status=$?
    fi
    [ $status -eq 1 ] || fail "$program ran on a data folder that is a file, and ended with $status" "$work/unlockable.log"
    grep -q "cannot open the data folder $work/file" "$work/unlockable.log" ||
        fail "$program did not name the folder" "$work/unlockable.log"
done

echo "a save held by another program at launch"
seed "$work/held" 5000
# A key that a first launch writes, so that the session has something of its own to save.
sqlite3 "$work/held/save.db" "DELETE FROM entries WHERE key = 'ControlType'"
exec 3> >(exec sqlite3 "$work/held/save.db")
echo 'BEGIN EXCLUSIVE;' >&3
sleep 0.5
start_game "$work/held" "$work/held.log" "another program is using the save"
# The title screen waits for the save, and says why, rather than begin a game that could not be saved into it.
sleep 2
import -window root "$work/held.png" 2> /dev/null || true
! grep -q "Loaded scene with index 1" "$work/held.log" || fail "the menu came while the save was held" "$work/held.log"
exec 3>&-
await_log "$work/held.log" "progress is saved again"
await_log "$work/held.log" "Loaded scene with index 1"
kill -TERM $game
wait $game || fail "the game did not end well" "$work/held.log"
[ "$(sqlite3 "$work/held/save.db" "SELECT value FROM entries WHERE key = 'Balance_Money'")" = 5000 ] ||
    fail "the money that was saved before launch was written over"
[ "$(sqlite3 "$work/held/save.db" "SELECT count(*) FROM entries WHERE key = 'ControlType'")" = 1 ] ||
    fail "what the session set was not saved once the save was free"

echo "a save held at quitting"
seed "$work/quit" 100
# A write lock lets the save be read at launch, and keeps every write out.
exec 3> >(exec sqlite3 "$work/quit/save.db")
echo 'BEGIN IMMEDIATE;' >&3
sleep 0.5
status=0
"$build/playtest" run --data-dir "$work/quit" - <<< $'until "Progress is not being saved"\nwait 1' > /dev/null \
    2> "$work/quit.log" || status=$?
exec 3>&-
[ $status -eq 1 ] || fail "a run that lost its changes ended with $status" "$work/quit.log"
grep -q "could not be saved and is lost" "$work/quit.log" || fail "quitting did not say what was lost" "$work/quit.log"

echo "a file-size limit"
for program in playtest hairpin; do
    rm -rf "$work/limited"
    if [ $program = playtest ]; then
        status=0
        (ulimit -f 4 && exec "$build/playtest" run --data-dir "$work/limited" - <<< $'allow "saved"\nwait 2') \
            > /dev/null 2> "$work/limited.log" || status=$?
        [ $status -eq 0 ] || fail "playtest under a file-size limit ended with $status" "$work/limited.log"
    else
        (ulimit -f 4 && exec "$build/hairpin" --offline --size 800x480 --data-dir "$work/limited") 2> "$work/limited.log" &
        game=$!
        pids+=("$game")
        await_log "$work/limited.log" "Loaded scene with index 1"
        sleep 1
        kill -TERM $game
        status=0
        wait $game || status=$?
        [ $status -eq 0 ] || fail "the game under a file-size limit ended with $status" "$work/limited.log"
    fi
    grep -q "progress cannot be saved for now" "$work/limited.log" || fail "$program: no word of the limit" "$work/limited.log"
done
echo "all held"
