# Sourced by scripts that need levels of a known shape. It makes $work, a folder that goes when the script ends, and in
# it a copy of the content whose list has 18 entries that are all one level.
build=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$build/content" "$work/content"
{
    printf 'type: ItemInfoList\n_objects:\n  - {type: LevelItemInfo, ID: 0, _levelTemplate: small, _defaultLevelItemState: Opened}\n'
    for id in {1..17}; do echo "  - {type: LevelItemInfo, ID: $id, _levelTemplate: small}"; done
} > "$work/content/levels/index.yaml"

# Begins a case with an empty save and a level that pays 100.
begin() { # what, the road's segments, more keys of the course, another child
    echo "$1"
    rm -rf "$work/data"
    cat > "$work/content/small.yaml" <<YAML
template: themes/desert
road: {segments: ${2:-[length: 160]}}
children:
  - {template: levels/parts/course, with: {reward: 100}, ${3:-}}
  - ${4:-name: Nothing}
YAML
}

# One launch on the case's save, with the script on standard input. Its states go to $work/states.
launch() {
    "$build/playtest" run --content "$work/content" --data-dir "$work/data" "$@" - > "$work/states" 2> "$work/log" ||
        { cat "$work/log" && false; }
}

expect() { # file in $work, pattern
    grep -qE -- "$2" "$work/$1" || { echo "expected $2 in:" && cat "$work/$1" && false; }
}
