#!/bin/sh
# Installs the Debian packages that are missing, then configures and builds the game in build/.
#   sh tools/setup.sh            what building and playing the game needs, and the game alone
#   sh tools/setup.sh --tests    also the test tools (a virtual X server, GoogleTest, the
#                                benchmark library, the desktop file checkers), and the tests
#   sh tools/setup.sh --web      --tests, and what the browser build and its test need
#                                (emscripten, apt's source lines, headless Chromium and its
#                                WebDriver), then the browser build (tools/build-web.sh)
# Further arguments go to CMake's configure step (e.g. -DDETECTIVE_SANITIZE=ON). Run as root, or
# as a user who may use sudo: apt is then run through sudo, and the script says so first.
set -eu
cd "$(dirname "$0")/.."

tests=no
web=no
while [ $# -gt 0 ]; do
    case "$1" in
        --tests) tests=yes ;;
        --web) tests=yes web=yes ;;
        *) break ;;
    esac
    shift
done

packages="g++ cmake make pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev libsqlite3-dev libbox2d-dev nlohmann-json3-dev
  libcairo2-dev libpango1.0-dev libmp3lame-dev fonts-sil-andika festival festvox-us-slt-hts
  rubberband-cli sox"
[ $tests = no ] || packages="$packages libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth libxtst-dev imagemagick xdotool appstream desktop-file-utils pocketsphinx pocketsphinx-en-us"
[ $web = no ] || packages="$packages emscripten dpkg-dev tcl chromium chromium-driver pngquant lame fonttools advancecomp opus-tools"

# apt needs root: as a user, through sudo, said out loud before sudo asks for a password.
as_root=""
need_root() {
    [ "$(id -u)" -eq 0 ] && return 0
    if [ -z "$as_root" ]; then
        if ! command -v sudo >/dev/null 2>&1; then
            echo "setup: installing packages needs root; run this as root, or install sudo" >&2
            exit 1
        fi
        echo "setup: not root, so apt runs through sudo ($1)"
        as_root=sudo
    fi
}

# The browser build compiles its libraries from Debian's source packages: apt needs deb-src lines,
# the same places as the binary ones.
if [ $web = yes ] && ! grep -Eqs '^(Types:.*deb-src|deb-src )' /etc/apt/sources.list /etc/apt/sources.list.d/*; then
    need_root "adding deb-src lines for the browser build"
    if [ -f /etc/apt/sources.list.d/debian.sources ]; then
        sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources |
            $as_root tee /etc/apt/sources.list.d/detective-deb-src.sources >/dev/null
    else
        sed -n 's/^deb /deb-src /p' /etc/apt/sources.list |
            $as_root tee /etc/apt/sources.list.d/detective-deb-src.list >/dev/null
    fi
    $as_root apt-get update -qq
fi

missing=""
for p in $packages; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
    need_root "to install the missing packages"
    echo "installing:$missing"
    # shellcheck disable=SC2086
    $as_root env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    # shellcheck disable=SC2086
    $as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $missing
fi

build=${DETECTIVE_BUILD_DIR:-build}
if [ $tests = yes ]; then
    cmake -S . -B "$build" -DDETECTIVE_TESTS=ON -DDETECTIVE_BENCH=ON "$@"
else
    cmake -S . -B "$build" -DDETECTIVE_TESTS=OFF -DDETECTIVE_BENCH=OFF "$@"
fi
cmake --build "$build" -j"$(nproc)"
[ $web = no ] || sh tools/build-web.sh
