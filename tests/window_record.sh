#!/bin/sh
# Plays a short session in a real window (under xvfb-run) with --record, clicking and pressing
# keys through xdotool, then replays the recording headless: both runs must print the same
# console lines.
set -eu
game=$1
work=$2
rm -rf "$work" && mkdir -p "$work/window" "$work/replay"
export SDL_AUDIODRIVER=dummy
clock=1767000000

"$game" --data-dir "$work/window" --clock "$clock" --record "$work/session.script" \
    >"$work/window.out" 2>"$work/window.err" &
pid=$!
sleep 1
xdotool mousemove 100 100 click 1
sleep 5.5
# New game (or continue) on the main menu, then the first case on the board.
xdotool mousemove 480 317 click 1
sleep 1
xdotool mousemove 270 190 click 1
sleep 1
xdotool mousemove 480 320 click 1
sleep 1
xdotool key Escape
sleep 0.5
kill -TERM "$pid" 2>/dev/null || true
wait "$pid" || true

grep -q '^tap ' "$work/session.script" || { echo "no tap was recorded"; cat "$work/session.script"; exit 1; }
"$game" --headless --script "$work/session.script" --data-dir "$work/replay" --clock "$clock" \
    >"$work/replay.out" 2>"$work/replay.err"
if ! diff "$work/window.out" "$work/replay.out"; then
    echo "the replay printed other console lines than the window session"
    cat "$work/session.script"
    exit 1
fi
echo "record and replay: $(wc -l <"$work/window.out") console lines alike"
