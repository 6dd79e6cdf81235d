#!/bin/sh
# Installs the Debian packages the game needs that are missing, then configures and builds it in
# build/. Extra arguments go to CMake's configure step (e.g. -DDETECTIVE_SANITIZE=ON -B other).
set -eu
cd "$(dirname "$0")/.."

packages="g++ cmake make pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev libsqlite3-dev libbox2d-dev nlohmann-json3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libcairo2-dev libpango1.0-dev libmp3lame-dev fonts-sil-andika
  xvfb xauth imagemagick xdotool"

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
