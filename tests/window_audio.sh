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

# A loaded machine can be slow to open the window and its sound, and slow to take the click: wait
# for each state instead of trusting fixed sleeps, within a generous bound.
waited=0
until grep -qx main_menu "$work/stdout"; do
    [ "$waited" -lt 300 ] || fail "the main menu did not open within 30 s"
    sleep 0.1
    waited=$((waited + 1))
done

# Music reaches the output: some one-second stretch within 20 s holds audible bytes.
tries=0
while :; do
    from=$(size)
    sleep 1
    to=$(size)
    loud=$(audible "$from" "$to")
    [ "$loud" -le $((bytes_per_second / 10)) ] || break
    tries=$((tries + 1))
    [ "$tries" -lt 20 ] || fail "the main menu is silent with the sound on ($loud of $((to - from)) bytes audible)"
done
echo "sound on: $loud of $((to - from)) bytes audible"

# The sound button's centre; what the mixer had already queued plays out first, then two whole
# seconds of output must be silent, within 20 s.
xdotool mousemove 480 437 click 1
tries=0
while :; do
    from=$(size)
    sleep 2
    to=$(size)
    quiet=$(audible "$from" "$to")
    [ "$quiet" -ne 0 ] || [ "$to" -le "$from" ] || break
    tries=$((tries + 1))
    [ "$tries" -lt 10 ] || fail "the main menu still sounds after the sound button ($quiet bytes audible)"
done
echo "sound off: $quiet of $((to - from)) bytes audible"

kill -TERM "$pid"
status=0
wait "$pid" || status=$?
[ "$status" -eq 0 ] || { echo "the game ended with status $status"; cat "$work/stderr"; exit 1; }
echo "window audio: ok"
