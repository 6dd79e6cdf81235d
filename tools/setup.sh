#!/bin/sh
# Installs the Debian packages the game needs that are missing, then configures and builds it in
# build/. Extra arguments go to CMake's configure step (e.g. -DDETECTIVE_SANITIZE=ON -B other).
# With --web first: also what the browser build and its test need (emscripten, apt's source
# lines, headless Chromium and its WebDriver), then the browser build (tools/build-web.sh).
set -eu
cd "$(dirname "$0")/.."

web=no
if [ "${1:-}" = "--web" ]; then
    web=yes
    shift
fi

packages="g++ cmake make pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev libsqlite3-dev libbox2d-dev nlohmann-json3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libcairo2-dev libpango1.0-dev libmp3lame-dev fonts-sil-andika
  xvfb xauth imagemagick xdotool"
[ $web = no ] || packages="$packages emscripten dpkg-dev tcl chromium chromium-driver"

# The browser build compiles its libraries from Debian's source packages: apt needs deb-src lines,
# the same places as the binary ones.
if [ $web = yes ] && ! grep -Eqs '^(Types:.*deb-src|deb-src )' /etc/apt/sources.list /etc/apt/sources.list.d/*; then
    if [ -f /etc/apt/sources.list.d/debian.sources ]; then
        sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources >/etc/apt/sources.list.d/detective-deb-src.sources
    else
        sed -n 's/^deb /deb-src /p' /etc/apt/sources.list >/etc/apt/sources.list.d/detective-deb-src.list
    fi
    apt-get update -qq
fi

missing=""
for p in $packages; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
    echo "installing:$missing"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    # shellcheck disable=SC2086
    apt-get install -y -qq $missing
fi

build=${DETECTIVE_BUILD_DIR:-build}
cmake -S . -B "$build" "$@"
cmake --build "$build" -j"$(nproc)"
[ $web = no ] || sh tools/build-web.sh
