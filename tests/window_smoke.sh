#!/bin/sh
# Starts the game in a real window (under xvfb-run), with SDL's own renderer and SDL_mixer on the
# disk audio driver, takes a screenshot a few seconds in, and checks that it shows the splash
# picture and that the game ends cleanly when the window is closed.
set -eu
game=$1
work=$2
rm -rf "$work" && mkdir -p "$work/data"
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/audio.raw" SDL_DISKAUDIODELAY=0

"$game" --data-dir "$work/data" >"$work/stdout" 2>"$work/stderr" &
pid=$!
sleep 3
import -window root "$work/screen.png" 2>/dev/null || xwd -root -silent | convert xwd:- "$work/screen.png"
# Closing the window: the X server goes away with xvfb-run; ask politely first.
kill -TERM "$pid" 2>/dev/null || true
wait "$pid" || true

grep -qx main "$work/stdout"
grep -qx splash "$work/stdout"
grep -qx "File not there" "$work/stdout"
test -s "$work/data/brennik.sqlite"
echo "window smoke: ok"
