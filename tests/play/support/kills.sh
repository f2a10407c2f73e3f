# Sourced by the scripts that kill the game at each commit of its save in a window of play, and at random moments of it,
# and then look at the save, with the build folder and the name of the variable that sets how many random kills each
# scenario gets. It makes $work (unless a script sourced before made it), a folder that goes when the script ends, and
# kills a game still running then.
build=$(realpath "$1")
work=${work:-$(mktemp -d)}
game=
trap '[ -z "$game" ] || kill -KILL "$game" 2> /dev/null || true; rm -rf "$work"' EXIT
rounds=${!2:-40}
# The sanitizers are ten times slower; a few rounds still find a torn save.
[ "${HAIRPIN_SANITIZE:-OFF}" = OFF ] || rounds=${!2:-12}
# Options of every launch; a script may change them before it seeds.
options=(--date 2030-01-01T10:00:00)
# A plain build plays a spree of a few game seconds in tens of milliseconds, no longer than it takes to start the sleep
# that times a kill on a busy machine. More frames to the game second stretch the spree to a good part of a second.
pace=()
[ "${HAIRPIN_SANITIZE:-OFF}" != OFF ] || pace=(--fps 600)
# What counts the commits of the save and stops the game at one. A sanitized game wants its runtime loaded first.
preload=$(ldd "$build/playtest" | awk '/libasan/ { printf "%s:", $3 }')$build/commit_killer.so

# The save of a first launch, with these keys set.
seed() { # key=value ...
    rm -rf "$work/seed"
    "$build/playtest" run --data-dir "$work/seed" "${options[@]}" - <<< 'wait 0.1' > /dev/null 2>&1
    local pair
    for pair in "$@"; do
        sqlite3 "$work/seed/save.db" "INSERT OR REPLACE INTO entries VALUES('${pair%%=*}', ${pair#*=})"
    done
}

# The saved integer under the key, 0 when there is none.
saved() { sqlite3 "$work/data/save.db" "SELECT coalesce((SELECT value FROM entries WHERE key = '$1'), 0)"; }

# Every saved entry, a line each, in the order of the keys.
entries() { sqlite3 "$work/data/save.db" "SELECT key || ' = ' || quote(value) FROM entries ORDER BY key"; }

# Waits while the game runs and has printed fewer state lines than given.
await_states() { # how many
    while [ "$(wc -l < "$work/states")" -lt "$1" ] && kill -0 $game 2> /dev/null; do sleep 0.002; done
}

# Launches the script from the seed and waits for its first state line, which comes just before the first change to the
# save. Then it kills the game that many milliseconds later, or with "none" lets it end and prints how many
# milliseconds passed until the second state line, which comes just after the last change; the commits it made are
# counted in $work/commits.
spree() { # milliseconds or none, script, options of playtest...
    local delay=$1 script=$2 begun
    shift 2
    rm -rf "$work/data" "$work/commits" && cp -r "$work/seed" "$work/data"
    : > "$work/states"
    HAIRPIN_COMMITS_LOG=$work/commits LD_PRELOAD=$preload \
        "$build/playtest" run --data-dir "$work/data" "${options[@]}" "${pace[@]}" "$@" - <<< "$script" \
        > "$work/states" 2> "$work/log" &
    game=$!
    await_states 1
    begun=$(date +%s%N)
    if [ "$delay" = none ]; then
        await_states 2
        echo $((($(date +%s%N) - begun) / 1000000))
        wait $game || { cat "$work/log" && false; }
    else
        sleep "$((delay / 1000)).$(printf %03d $((delay % 1000)))"
        kill -KILL $game 2> /dev/null || true
        wait $game 2> /dev/null || true
    fi
    game=
}

# Plays the script from the seed until the game kills itself at the commit of the save, before it or after it. Before,
# the save is left with its journal beside it, half written; whatever opens it next rolls the commit back. The states
# printed up to the kill are in $work/states.
commit_spree() { # before or after, the commit's number, script, options of playtest...
    local moment=${1^^} commit=$2 script=$3 status=0
    shift 3
    rm -rf "$work/data" && cp -r "$work/seed" "$work/data"
    env "HAIRPIN_KILL_${moment}_COMMIT=$commit" LD_PRELOAD="$preload" \
        "$build/playtest" run --data-dir "$work/data" "${options[@]}" "${pace[@]}" "$@" - <<< "$script" \
        > "$work/states" 2> "$work/log" &
    game=$!
    wait $game 2> /dev/null || status=$?
    game=
    # A game that did not die there played otherwise than the clean run, and its save would prove nothing.
    [ $status -eq 137 ] && return
    echo "the game was to die $1 commit $commit, but it ended with status $status" >&2
    cat "$work/log" >&2
    exit 1
}

# Fails unless the save left by a kill opens as the game would open it: whole, and not set aside as damaged.
intact() { # what the round was
    local verdict
    verdict=$(sqlite3 "$work/data/save.db" 'PRAGMA integrity_check' 2>&1) || true
    [ "$verdict" = ok ] && ! compgen -G "$work/data/save.db.damaged*" > /dev/null && return
    echo "$1: the save is damaged: $verdict" >&2
    exit 1
}

# Plays the spree through once, to learn how long it takes and how many commits it makes. Then it kills it at each
# commit in turn, so that a save torn between two commits, a frame apart, is found every time; and at random moments of
# that time, which fall anywhere in a commit and between the frames. After each kill the check looks at the save, and
# prints what it found as a number, or says what is wrong and exits; what the kills at the commits found is left in
# at_commits. Some of the random kills must find neither the number at the start nor that at the end, or the rounds
# proved nothing.
kill_rounds() { # what, the check, its number at the start, then as spree without the delay
    local what=$1 check=$2 start=$3 midway=0 round window commits commit moment found end delay
    shift 3
    at_commits=()
    window=$(spree none "$@")
    commits=$(wc -l < "$work/commits")
    end=$($check "$start" "$what played through")
    echo "$what: from $start to $end in $window ms and $commits commits; after the kill at each commit:"
    ((commits > 0)) || { echo "no commit of the save was seen" && false; }
    # Killed inside a commit, the save rolls back to the state after the commit before: so every other commit, killed
    # inside and just after, gives every state once.
    for ((commit = 1; commit <= commits; commit += 2)); do
        for moment in before after; do
            commit_spree $moment $commit "$@"
            intact "$moment commit $commit"
            # The commits of the lead-in, before the first state line, are no part of the spree.
            if [ -s "$work/states" ]; then
                found=$($check "$start" "$moment commit $commit")
                printf '%s ' "$found"
                at_commits+=("$found")
            fi
        done
    done
    echo
    echo "after each random kill:"
    # A busy machine plays some rounds much faster or slower than the one timed, and their kills fall before or after
    # the spree; further rounds, up to as many again, make up for those.
    # The timed run is often the slowest, its files cold; a kill that finds the spree played through shows that it took
    # no longer than that kill's delay, which then bounds the delays that follow.
    for ((round = 0; round < rounds || (midway < rounds / 4 && round < 2 * rounds); round++)); do
        delay=$((RANDOM % (window + 1)))
        spree $delay "$@"
        intact "round $round"
        found=$($check "$start" "round $round")
        printf '%s ' "$found"
        if [ "$found" -eq "$end" ] && [ "$found" -ne "$start" ]; then
            ((delay < 1)) || window=$delay
        elif [ "$found" -ne "$start" ]; then
            midway=$((midway + 1))
        fi
    done
    echo
    echo "$midway of $round kills fell during the spree"
    [ $midway -ge $((rounds / 4)) ]
}

# What a clean run leaves after each step of a scenario, from none to all: the only saves a kill may leave.
whole=()

# The number of the step after which a clean run leaves the save as it is, or a report of a torn save.
whole_state() { # (unused), what the round was
    local now step
    now=$(entries)
    for step in "${!whole[@]}"; do [ "$now" = "${whole[step]}" ] && echo "$step" && return; done
    echo "$2: the save is torn; against each step it differs in" >&2
    for step in "${!whole[@]}"; do
        echo "step $step:" >&2
        diff <(echo "${whole[step]}") <(echo "$now") | grep '^[<>]' >&2 || true
    done
    exit 1
}

# Learns the whole states of a scenario by a clean run up to the end of each step, then kills the run of every step.
# Each step makes one change to the save, or a few that belong together; the lead-in makes none. The check is
# whole_state, or one that calls it and looks further.
kill_steps() { # what, the check, the lead-in, then options of playtest; the steps are in the array steps
    local what=$1 check=$2 lead=$3 script=$3 step
    shift 3
    whole=()
    for ((step = 0; step <= ${#steps[@]}; step++)); do
        ((step == 0)) || script+=$'\n'"${steps[step - 1]}"
        rm -rf "$work/data" && cp -r "$work/seed" "$work/data"
        "$build/playtest" run --data-dir "$work/data" "${options[@]}" "${pace[@]}" "$@" - <<< "$script" > /dev/null \
            2> "$work/log" ||
            { cat "$work/log" && false; }
        whole+=("$(entries)")
        # A step that changes nothing did not do what the script meant, and its kills would prove nothing.
        ((step == 0)) || [ "${whole[step]}" != "${whole[step - 1]}" ] || { echo "step $step changes nothing" && false; }
    done
    kill_rounds "$what" "$check" 0 "$lead"$'\nstate\n'"$(printf '%s\n' "${steps[@]}")"$'\nstate\nwait 1' "$@"
    # Each step ends on a commit, so the kills at the commits leave every state before the last, which the clean run
    # left; one they missed would mean that they did not land where they were meant to.
    for ((step = 0; step < ${#steps[@]}; step++)); do
        [[ " ${at_commits[*]} " == *" $step "* ]] ||
            { echo "no kill at a commit left the state after step $step" && false; }
    done
}
