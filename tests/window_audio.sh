#!/bin/sh
# The main menu in a real window (run by xvfb-run with a 960x640 screen), with SDL_mixer on SDL's
# disk audio driver: with the sound on, its music reaches the audio output; after a click on the
# sound button, the output is silent.
set -eu
game=$1
work=$2
rm -rf "$work" && mkdir -p "$work/data"
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/audio.raw"
# 44100 frames a second of two 16-bit channels; silence is all zero bytes.
bytes_per_second=176400

"$game" --data-dir "$work/data" --scene main_menu >"$work/stdout" 2>"$work/stderr" &
pid=$!

size() { stat -c %s "$work/audio.raw" 2>/dev/null || echo 0; }
# The number of non-zero bytes the output holds between two sizes.
audible() { tail -c +"$(($1 + 1))" "$work/audio.raw" | head -c "$(($2 - $1))" | tr -d '\000' | wc -c; }
fail() {
    echo "$1"
    kill -TERM "$pid" 2>/dev/null || true
    cat "$work/stderr"
    exit 1
}

sleep 1
from=$(size)
sleep 2
to=$(size)
[ $((to - from)) -ge "$bytes_per_second" ] || fail "the audio output hardly grows ($from to $to bytes)"
loud=$(audible "$from" "$to")
echo "sound on: $loud of $((to - from)) bytes audible"
[ "$loud" -gt $((bytes_per_second / 10)) ] || fail "the main menu is silent with the sound on"

# The sound button's centre; what the mixer had already queued plays out first.
xdotool mousemove 480 437 click 1
sleep 1
from=$(size)
sleep 2
to=$(size)
quiet=$(audible "$from" "$to")
echo "sound off: $quiet of $((to - from)) bytes audible"
[ "$quiet" -eq 0 ] || fail "the main menu still sounds after the sound button"

kill -TERM "$pid"
status=0
wait "$pid" || status=$?
[ "$status" -eq 0 ] || { echo "the game ended with status $status"; cat "$work/stderr"; exit 1; }
grep -qx main_menu "$work/stdout" || { echo "the main menu was not shown"; exit 1; }
echo "window audio: ok"
