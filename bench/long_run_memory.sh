#!/bin/sh
# Memory over a long headless run: the walk of bench/switch_walk.script, then case 1's story
# read again and again between the case menu and the case board (four switches a round), with
# the program's resident memory read every tenth of a second. After the warm-up (the first
# quarter of the run) it should stay flat: nothing a run does may pile up.
#   bench/long_run_memory.sh build/detective [ROUNDS]     (default 2500 rounds, 10047 switches)
set -eu
game=$1
rounds=${2:-2500}
here=$(dirname "$0")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
script=$work/long.script
cp "$here/switch_walk.script" "$script"
round='tap-on intro_btn.png
wait 300
tap 700 200
wait 300
tap 700 200
wait 300
tap 700 200
wait 300
tap 700 200
wait 300
tap 700 200
wait 500
tap-on back_btn.png
wait 500
tap-on game_1_btn.png
wait 500'
i=0
while [ "$i" -lt "$rounds" ]; do
    printf '%s\n' "$round"
    i=$((i + 1))
done >>"$script"
echo "dump $work/end.json" >>"$script"

"$game" --headless --script "$script" --scene game_menu --data-dir "$work/data" >"$work/out" &
pid=$!
: >"$work/rss"
while kill -0 "$pid" 2>/dev/null; do
    awk '/^VmRSS/ { print $2 }' "/proc/$pid/status" 2>/dev/null >>"$work/rss" || true
    sleep 0.1
done
wait "$pid"
switches=$(grep -cvE '^(main|File|[0-9])' "$work/out")
grep -q '"scene": "game_1_menu"' "$work/end.json" || { echo "the walk lost its way" >&2; exit 1; }
awk -v switches="$switches" '
    { rss[NR] = $1 }
    END {
        warm = int(NR / 4) + 1
        low = high = rss[warm]
        for (i = warm; i <= NR; ++i) { if (rss[i] < low) low = rss[i]; if (rss[i] > high) high = rss[i] }
        printf "long run: %d switches, %d samples; resident memory after the warm-up %d kB, at the end %d kB, lowest %d kB, highest %d kB\n",
            switches, NR, rss[warm], rss[NR], low, high
        printf "growth over the last three quarters: %+d kB (%.3f kB a switch)\n",
            rss[NR] - rss[warm], (rss[NR] - rss[warm]) / (switches * 3 / 4)
    }' "$work/rss"
