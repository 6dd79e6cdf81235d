#!/bin/sh
# Builds the game for web browsers into build-web/: index.html, detective.js, detective.wasm and
# detective.data (the pictures, sounds, seed save file and font), the service worker that keeps
# them for playing offline, the web app manifest and its icons. Serve that folder with any static
# file server, over https or from localhost (offline play and the one-tab rule need either). The
# libraries are built once from Debian's source packages into build-web/deps/ and reused; the
# pictures and sounds come from the desktop build's generator.
#
# Needs Debian's emscripten and deb-src lines for apt (sh tools/setup.sh --web puts both in place).
# DETECTIVE_WEB_BUILD_DIR: the output folder (default build-web)
# DETECTIVE_BUILD_DIR: the desktop build whose generator makes the assets (default build)
# DETECTIVE_WEB_JOBS: parallel compile jobs (default: the number of cores, at most 6)
set -eu
cd "$(dirname "$0")/.."

out=${DETECTIVE_WEB_BUILD_DIR:-build-web}
host=${DETECTIVE_BUILD_DIR:-build}
cores=$(nproc)
jobs=${DETECTIVE_WEB_JOBS:-$((cores < 6 ? cores : 6))}

if ! command -v emcc >/dev/null 2>&1; then
    echo "emscripten is not installed (sh tools/setup.sh --web)" >&2
    exit 1
fi
# Debian's emscripten finds its JavaScript modules there when the node on PATH is not Debian's.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
# The system's frozen cache holds all the libraries the build needs.
unset EM_FROZEN_CACHE

started=$(date +%s)
sh tools/web/build-libraries.sh "$out/deps" "$jobs"
libraries_done=$(date +%s)

# The assets are made by the desktop build's generator, which needs the host's cairo and pango;
# the table of the pictures each scene shows at once by the desktop game itself, which also
# writes the table of the packs.
[ -f "$host/CMakeCache.txt" ] || cmake -S . -B "$host" >/dev/null
cmake --build "$host" --target assets first_pictures icons sound_table detective -j"$jobs" >/dev/null

out=$(cd "$out" && pwd)
prefix=$out/deps/prefix
# The page's copy of the assets, in formats that suit a download.
started_fit=$(date +%s)
sh tools/web/fit-assets.sh "$host/assets" "$out/game/assets" "$jobs" "$(cd "$host" && pwd)/tools/assetgen/sound_table"
sh tools/web/fit-fonts.sh /usr/share/fonts/truetype/andika "$out/game/fonts" Andika-Regular.ttf Andika-Bold.ttf
fitted=$(date +%s)
assets=$(cd "$out/game/assets" && pwd)
# Split into the first pack and those fetched after the start, by the game's table of which
# files each scene asks for; again only when the copy or the game changed.
packs=$out/game/packs
if [ ! "$packs/packs.json" -nt "$out/game/assets.stamp" ] || [ ! "$packs/packs.json" -nt "$host/detective" ]; then
    "$host/detective" --pack-table "$out/game/pack-table.txt" --assets "$assets"
    python3 tools/web/split-packs.py "$out/game/pack-table.txt" "$assets" "$packs"
fi
icons=$(cd "$host/icons" && pwd)
# Compiled and linked for size, as its libraries are: the frame rate holds all the same.
emcmake cmake -S . -B "$out/game" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-Oz -DNDEBUG" \
    -DCMAKE_C_FLAGS_RELEASE="-Oz -DNDEBUG" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DCMAKE_PREFIX_PATH="$prefix" -DDETECTIVE_TESTS=OFF -DDETECTIVE_BENCH=OFF \
    -DDETECTIVE_WEB_ASSETS="$assets" -DDETECTIVE_WEB_PACKS="$packs" -DDETECTIVE_WEB_FONTS="$out/game/fonts" \
    -DDETECTIVE_WEB_ICONS="$icons" -DDETECTIVE_WEB_OUTPUT="$out" >"$out/game.log" 2>&1 ||
    { tail -n 30 "$out/game.log"; exit 1; }
cmake --build "$out/game" -j"$jobs" >>"$out/game.log" 2>&1 || { tail -n 40 "$out/game.log"; exit 1; }

finished=$(date +%s)
echo "web build in $out/: libraries $((libraries_done - started)) s, assets fitted $((fitted - started_fit)) s," \
    "game $((finished - libraries_done)) s" >&2
