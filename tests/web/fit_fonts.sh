#!/bin/sh
# The web page's cut copy of the game's fonts: smaller, under another name inside, and drawing
# the game's own text exactly as the full fonts do (a screen with text on it, shot with each).
#   fit_fonts.sh SOURCE_DIR ASSETS_DIR WORK_DIR DETECTIVE
set -eu
source=$1
assets=$2
work=$3
game=$4
fonts=/usr/share/fonts/truetype/andika
fail() {
    echo "fit-fonts: $*" >&2
    exit 1
}
rm -rf "$work"
mkdir -p "$work"
sh "$source/tools/web/fit-fonts.sh" "$fonts" "$work/fonts" Andika-Regular.ttf Andika-Bold.ttf
if ! command -v pyftsubset >/dev/null 2>&1; then
    echo "fit-fonts: pyftsubset is not installed, so the fonts are copied as they are" >&2
    exit 0
fi
for f in Andika-Regular.ttf Andika-Bold.ttf; do
    [ "$(stat -c %s "$work/fonts/$f")" -lt "$(($(stat -c %s "$fonts/$f") / 4))" ] || fail "$f is not cut down"
    python=$(sed -n '1s/^#! *//p' "$(command -v pyftsubset)")
    $python -c 'import sys; from fontTools.ttLib import TTFont
names = TTFont(sys.argv[1])["name"]
sys.exit(any("Andika" in (names.getDebugName(i) or "") for i in (1, 4, 6, 16)))' "$work/fonts/$f" ||
        fail "$f keeps the reserved name"
done

# The advert notice of the simulator is text drawn by the game over the main menu.
shoot() {
    printf 'wait 6000\nshot %s\n' "$work/$1.png" >"$work/$1.txt"
    DETECTIVE_FONT_DIR=$2 SDL_AUDIODRIVER=dummy "$game" --headless --environment simulator \
        --assets "$assets" --script "$work/$1.txt" >/dev/null
}
shoot full "$fonts"
shoot cut "$work/fonts"
cmp -s "$work/full.png" "$work/cut.png" || fail "the cut fonts draw the game's text otherwise"
echo "fit-fonts: ok"
