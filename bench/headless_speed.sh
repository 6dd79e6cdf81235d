#!/bin/sh
# Headless speed: virtual time over wall time for a script of many scene switches, from a fresh
# save at the case board. The best of RUNS runs is reported, since the machine is shared.
#   bench/headless_speed.sh build/detective [RUNS]
set -eu
game=$1
runs=${2:-3}
script=$(dirname "$0")/switch_walk.script
virtual_ms=$(awk '$1 == "wait" { s += $2 } END { print s }' "$script")
best=
for i in $(seq "$runs"); do
    work=$(mktemp -d)
    start=$(date +%s%N)
    "$game" --headless --script "$script" --scene game_menu --data-dir "$work" >/dev/null
    end=$(date +%s%N)
    rm -rf "$work"
    wall_ms=$(( (end - start) / 1000000 ))
    if [ -z "$best" ] || [ "$wall_ms" -lt "$best" ]; then best=$wall_ms; fi
done
awk -v v="$virtual_ms" -v w="$best" \
    'BEGIN { printf "headless: %.1f s of play in %.2f s, %.0f x real time\n", v / 1000, w / 1000, v / w }'
