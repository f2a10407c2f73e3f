#!/bin/bash
# The installed game finds its content wherever it is put.
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake --install "$1" --prefix "$work/first" > /dev/null
mv "$work/first" "$work/moved"
cp "$1/playtest" "$work/moved/bin"  # it looks for the content as the game does
cd /
"$work/moved/bin/hairpin" --version
echo "until #PlayLevels" | "$work/moved/bin/playtest" run -
test -s "$work/moved/share/pixmaps/hairpin.png"
