#!/bin/sh
# The game's share of a core in a window while nothing is touched: starts it at SCENE under a
# virtual X server, waits until the scene is built and SETTLE seconds more (4 by default), then
# reports the share of one core the process used over SECONDS (10 by default), and of that the
# main thread's, which draws and runs the game (the others decode ahead and mix the sound).
#   xvfb-run -a -s "-screen 0 960x640x24" bench/idle_cpu.sh build/detective main_menu 10
#   xvfb-run -a -s "-screen 0 960x640x24" bench/idle_cpu.sh build/detective game_1_b_end 2 0.3
# A screen reached by a tap from a save of its own (the finale's burst over the case board):
# SAVE_SQL changes the game's first save before the start, and TAP="X Y NEXT" taps the window
# at (X, Y) once the scene shows, then counts from NEXT's console line instead:
#   SAVE_SQL="update game_menu set flag=1" TAP="75 590 game_menu" xvfb-run -a \
#       -s "-screen 0 960x640x24" bench/idle_cpu.sh build/detective game_6_c_end 2 0.1
set -eu
game=$1
scene=$2
seconds=${3:-10}
settle=${4:-4}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if [ -n "${SAVE_SQL:-}" ]; then
    cp "$(dirname "$game")/assets/brennik.sqlite" "$work/brennik.sqlite"
    python3 -c 'import sqlite3, sys; c = sqlite3.connect(sys.argv[1]); c.executescript(sys.argv[2]); c.commit()' \
        "$work/brennik.sqlite" "$SAVE_SQL"
fi
SDL_AUDIODRIVER=dummy "$game" --data-dir "$work" --scene "$scene" >"$work/stdout" 2>"$work/stderr" &
pid=$!
# Counted from the scene's own console line, so the start-up's length does not move the window.
wait_for() {
    tries=0
    until grep -qx "$1" "$work/stdout"; do
        tries=$((tries + 1))
        if [ "$tries" -gt 600 ] || ! kill -0 "$pid" 2>/dev/null; then
            echo "the game never showed $1" >&2
            cat "$work/stderr" >&2
            exit 1
        fi
        sleep 0.02
    done
}
wait_for "$scene"
if [ -n "${TAP:-}" ]; then
    # shellcheck disable=SC2086 # three words
    set -- $TAP
    # A moment for the window to be mapped and take input.
    sleep 1
    xdotool mousemove --window "$(xdotool search --pid "$pid" | head -1)" "$1" "$2" click 1
    scene=$3
    wait_for "$scene"
fi
sleep "$settle"
# Nanoseconds on a processor, of every thread of the game alive now, and of its main thread.
all_threads() { cat /proc/"$pid"/task/*/schedstat 2>/dev/null | awk '{ n += $1 } END { print n }'; }
main_thread() { awk '{ print $1 }' "/proc/$pid/task/$pid/schedstat"; }
before=$(all_threads)
main_before=$(main_thread)
sleep "$seconds"
after=$(all_threads)
main_after=$(main_thread)
kill -TERM "$pid"
wait "$pid" || true
awk -v a="$after" -v b="$before" -v ma="$main_after" -v mb="$main_before" -v hz=1000000000 \
    -v s="$seconds" -v scene="$scene" 'BEGIN {
        printf "CPU at %s: %.1f %% of a core (main thread %.1f %%)\n", scene,
            (a - b) * 100 / hz / s, (ma - mb) * 100 / hz / s }'
