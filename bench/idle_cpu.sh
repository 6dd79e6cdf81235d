#!/bin/sh
# Idle CPU of the game in a window: starts it at SCENE under a virtual X server, lets the scene
# settle, then reports the share of one core the process used over SECONDS with nothing touched.
#   xvfb-run -a -s "-screen 0 960x640x24" bench/idle_cpu.sh build/detective main_menu 10
set -eu
game=$1
scene=$2
seconds=${3:-10}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
SDL_AUDIODRIVER=dummy "$game" --data-dir "$work" --scene "$scene" >/dev/null 2>"$work/stderr" &
pid=$!
sleep 4
ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
before=$(ticks)
sleep "$seconds"
after=$(ticks)
kill -TERM "$pid"
wait "$pid" || true
hz=$(getconf CLK_TCK)
awk -v a="$after" -v b="$before" -v hz="$hz" -v s="$seconds" -v scene="$scene" \
    'BEGIN { printf "idle CPU at %s: %.1f %% of a core\n", scene, (a - b) * 100 / hz / s }'
