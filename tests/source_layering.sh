#!/bin/sh
# The game's folders read top down: each may include its own folder and the ones below it, never
# one beside or above it, so the include graph has no cycle. A folder's number is its floor;
# folders on the same floor know nothing of each other.
#   sh tests/source_layering.sh SOURCE_DIR
set -eu
cd "$1"

floor() {
    case "$1" in
        engine | store) echo 0 ;;
        game) echo 1 ;;
        case) echo 2 ;;
        screens | levels) echo 3 ;;
        app) echo 4 ;;
        *) echo "" ;;
    esac
}

bad=0
edges=$(mktemp)
trap 'rm -f "$edges"' EXIT
for dir in engine store game case screens levels app; do
    own=$(floor "$dir")
    # Each line: file:included-folder
    grep -rHoE '^#include "[a-z_]+/' "$dir" --include='*.h' --include='*.cpp' |
        sed 's/:#include "/:/; s/\/$//' >"$edges" || true
    while IFS=: read -r file target; do
        [ "$target" = "$dir" ] && continue
        other=$(floor "$target")
        [ -n "$other" ] || continue
        if [ "$other" -ge "$own" ]; then
            echo "$file includes $target/, which is not below $dir/" >&2
            bad=1
        fi
    done <"$edges"
done
exit $bad
