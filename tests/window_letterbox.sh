#!/bin/sh
# In a window made larger than the content and of another shape, the picture is scaled with bars
# beside it, and a click lands where it shows: the middle of case 1's card, clicked through the
# scaling, opens case 1's story. Run with each way the window draws (DETECTIVE_RENDERER).
#   xvfb-run -a -s "-screen 0 1920x1080x24" tests/window_letterbox.sh GAME WORK
set -eu
game=$1
work=$2
rm -rf "$work" && mkdir -p "$work/data"
export SDL_AUDIODRIVER=dummy
"$game" --data-dir "$work/data" --scene game_menu >"$work/stdout" 2>"$work/stderr" &
pid=$!
trap 'kill -TERM "$pid" 2>/dev/null || true' EXIT
# Waits for the game to print SCENE, at most TRIES times 50 ms, else says WHY and shows LOG.
await_scene() {
    tries=0
    until grep -qx "$1" "$work/stdout"; do
        tries=$((tries + 1))
        [ "$tries" -lt "$2" ] || { echo "$3"; cat "$4"; exit 1; }
        sleep 0.05
    done
}
await_scene game_menu 200 "the case board never showed" "$work/stderr"
window=$(xdotool search --sync --pid "$pid" | head -1)
# 1500 x 900: the content scaled by 900 / 640, 1350 wide, between bars 75 wide.
xdotool windowsize --sync "$window" 1500 900
sleep 1
import -window root "$work/screen.png"
# Case 1's card lies at (173, 91), 200 x 210 points: its middle at (273, 196).
x=$(awk 'BEGIN { printf "%d", 75 + 273 * 900 / 640 }')
y=$(awk 'BEGIN { printf "%d", 196 * 900 / 640 }')
xdotool mousemove --window "$window" "$x" "$y" click 1
await_scene game_1_intro 60 "the click on case 1 did not open its story" "$work/stdout"
# The bar left of the content is black; the content beside it is not.
geometry=$(xdotool getwindowgeometry "$window" | sed -n 's/.*Position: \([0-9]*\),\([0-9]*\).*/\1 \2/p')
set -- $geometry
bar=$(convert "$work/screen.png" -crop "60x800+$(($1 + 5))+$(($2 + 50))" -format "%[fx:maxima]" info:)
inside=$(convert "$work/screen.png" -crop "60x800+$(($1 + 90))+$(($2 + 50))" -format "%[fx:mean]" info:)
echo "bar brightest $bar, content beside it $inside on average"
awk -v b="$bar" -v i="$inside" 'BEGIN { exit !(b < 0.02 && i > 0.2) }' || {
    echo "the window is not letterboxed"
    exit 1
}
echo "window letterbox: ok"
