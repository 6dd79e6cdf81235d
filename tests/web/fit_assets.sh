#!/bin/sh
# The web page's copy of the assets: the same names and folders, pictures no larger and of the
# same size in pixels, everything else byte for byte; a run with nothing changed packs nothing
# again; a changed picture is done again and a removed file goes.
#   fit_assets.sh SOURCE_DIR ASSETS_DIR WORK_DIR
set -eu
source=$1
assets=$2
work=$3
src=$work/src
out=$work/out
fail() {
    echo "fit-assets: $*" >&2
    exit 1
}
fit() { sh "$source/tools/web/fit-assets.sh" "$src" "$out" 2; }
pixels() { identify -format '%wx%h' "$1"; }

rm -rf "$work"
mkdir -p "$src/voices"
cp "$assets/splash_bg.png" "$assets/main_bg.png" "$assets/brennik.sqlite" "$src/"
printf 'a line\n' >"$src/voices/words.txt"
fit
for f in splash_bg.png main_bg.png brennik.sqlite voices/words.txt; do
    [ -f "$out/$f" ] || fail "$f is missing from the copy"
done
for f in brennik.sqlite voices/words.txt; do
    cmp -s "$src/$f" "$out/$f" || fail "$f changed in the copy"
done
for f in splash_bg.png main_bg.png; do
    [ "$(stat -c %s "$out/$f")" -le "$(stat -c %s "$src/$f")" ] || fail "$f grew"
    [ "$(pixels "$out/$f")" = "$(pixels "$src/$f")" ] || fail "$f changed its size in pixels"
done

long_ago=$(date -d 2000-01-01 +%s)
touch -d @"$long_ago" "$out.stamp"
fit
[ "$(stat -c %Y "$out.stamp")" = "$long_ago" ] || fail "a run with nothing changed packs again"

cp "$assets/newgame.png" "$src/main_bg.png"
rm "$src/voices/words.txt"
fit
[ "$(pixels "$out/main_bg.png")" = "$(pixels "$src/main_bg.png")" ] || fail "a changed picture was not done again"
[ ! -e "$out/voices/words.txt" ] || fail "a removed file stays in the copy"
[ "$(stat -c %Y "$out.stamp")" != "$long_ago" ] || fail "a change does not pack again"
echo "fit-assets: ok"
