#!/bin/sh
# Starts the game in a real window under a virtual X server (run by xvfb-run with a 960x640
# screen), with SDL's own renderer and SDL_mixer on the disk audio driver; takes a screenshot a
# few seconds in, checks that it shows the splash picture, and that closing ends the game cleanly.
set -eu
game=$1
work=$2
assets=$(dirname "$game")/assets
rm -rf "$work" && mkdir -p "$work/data"
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/audio.raw" SDL_DISKAUDIODELAY=0

"$game" --data-dir "$work/data" >"$work/stdout" 2>"$work/stderr" &
pid=$!
sleep 3
import -window root "$work/screen.png"
kill -TERM "$pid"
status=0
wait "$pid" || status=$?
[ "$status" -eq 0 ] || { echo "the game ended with status $status"; cat "$work/stderr"; exit 1; }

for line in main splash "File not there"; do
    grep -qx "$line" "$work/stdout" || { echo "missing console line: $line"; exit 1; }
done
test -s "$work/data/brennik.sqlite"

# The screen should be the splash picture, give or take scaling and compression.
difference=$(compare -metric RMSE "$work/screen.png" "$assets/splash_bg.png" null: 2>&1 | sed 's/.*(\(.*\)).*/\1/')
echo "difference from the splash picture: $difference"
awk -v d="$difference" 'BEGIN { exit !(d < 0.08) }' || { echo "the window does not show the splash picture"; exit 1; }
echo "window smoke: ok"
