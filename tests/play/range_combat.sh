#!/bin/bash
# The range on foot: picking up, equipping, firing, reloading, dropping, blasts, and the zones that hurt and heal.
set -euo pipefail
playtest=$1/playtest

play() { { echo 'until "Mallet"' && echo 'wait 0.5' && cat; } | "$playtest" run --scene Range "$@" -; }
hold() { printf 'key %s down\nwait %s\nkey %s up\nwait 0.3\n' "$1" "$2" "$1"; }
press() { hold "$1" 0.05; }
# Down and up within one frame, as a quick finger or a key sent by a program makes it.
tap() { printf 'key %s down\nkey %s up\nwait %s\n' "$1" "$1" "$2"; }

echo "a rifle, a target behind a shield, and things dropped and taken again"
play <<SCRIPT | grep -F '"Mallet", "Bag: Rifle, Token x3", "Target down"'
$(hold W 1.5)
until "Bag: Rifle, Token x3" 1
$(press C)
until "Rifle 8 / 40" 1
$(press Space)
until "100   35" 1
key Space down
until "Rifle reloading" 2
key Space up
until "Rifle 8 / 32" 2
key Space down
until "Target down" 1
key Space up
until "Rifle 6 / 32" 1
$(press F)
$(press G)
until "Mallet" 1
until "Bag: empty" 1
wait 1.5
$(hold W 1.2)
until "Token x3" 1
$(press C)
until "Rifle 6 / 32" 1
$(press C)
until "Mallet" 1
state
SCRIPT

echo "a grenade sets off the barrels"
play <<SCRIPT
$(hold D 1)
$(hold W 1.7)
$(press C)
until "Launcher 1 / 5" 1
$(press Space)
until "Chain reaction" 3
until "Launcher 1 / 4" 2
SCRIPT

echo "the fan at close range, and then the mallet"
play <<SCRIPT
$(hold A 1)
$(hold W 1.7)
$(hold D 1)
$(press C)
until "Shotgun 2 / 18" 1
$(press Space)
until "Shotgun 1 / 18" 1
$(press F)
$(hold W 2)
key Space down
until "Target down" 3
SCRIPT

# At this rate most frames have no physics step, in which the weapons act.
echo "taps shorter than a frame fire the rifle once each"
play --fps 240 <<SCRIPT | grep -F '"Rifle 5 / 40"'
$(hold W 1.5)
$(press C)
until "Rifle 8 / 40" 1
$(tap Space 0.5)
$(tap Space 0.5)
$(tap Space 0.5)
state
SCRIPT

echo "and swing the mallet once each"
play --fps 240 <<SCRIPT | grep -F '"Bag: Shotgun, Token x3", "50"'
$(hold A 1)
$(hold W 1.7)
$(hold D 1)
$(hold W 2)
until "100   50" 1
$(tap Space 1)
$(tap Space 1)
state
$(tap Space 1)
until "Target down" 1
SCRIPT

echo "the zones"
play <<SCRIPT
$(hold D 2)
$(hold W 2.75)
until "You  50" 3
$(hold D 1)
until "You  100" 3
SCRIPT
