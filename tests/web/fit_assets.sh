#!/bin/sh
# The web page's copy of the assets: the same names and folders, pictures no larger and of the
# same size in pixels, sounds smaller (where lame is installed) that pass the desktop's sound
# checks with tables of their own lengths, everything else byte for byte; a run with nothing
# changed packs nothing again; a changed picture or sound is done again and a removed file goes.
#   fit_assets.sh SOURCE_DIR ASSETS_DIR WORK_DIR SOUND_TABLE TESTS_BINARY
set -eu
source=$1
assets=$2
work=$3
sound_table=$4
tests=$5
src=$work/src
out=$work/out
fail() {
    echo "fit-assets: $*" >&2
    exit 1
}
fit() { sh "$source/tools/web/fit-assets.sh" "$src" "$out" 4 "$sound_table"; }
pixels() { identify -format '%wx%h' "$1"; }

rm -rf "$work"
mkdir -p "$src/voices"
cp "$assets/splash_bg.png" "$assets/main_bg.png" "$assets/brennik.sqlite" "$src/"
printf 'a line\n' >"$src/voices/words.txt"
# Every sound: the checks want each one the game plays.
cp "$assets"/*.mp3 "$assets/sound_lengths.txt" "$src/"
cp "$assets"/voices/*.mp3 "$assets/voices/sound_lengths.txt" "$src/voices/"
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

if command -v lame >/dev/null 2>&1; then
    for f in "$src"/*.mp3 "$src"/voices/*.mp3; do
        copy=$out/${f#"$src"/}
        [ "$(stat -c %s "$copy")" -lt "$(stat -c %s "$f")" ] || fail "${f#"$src"/} is no smaller"
    done
else
    echo "fit-assets: lame is not installed, so the sounds are copied as they are" >&2
fi
DETECTIVE_SOUND_DIR=$out "$tests" --gtest_brief=1 \
    --gtest_filter='AssetSounds.*:SoundLengthTable.TheGeneratedTables*' >"$work/sound-checks.log" 2>&1 ||
    { cat "$work/sound-checks.log" >&2; fail "the copy's sounds fail the sound checks"; }

long_ago=$(date -d 2000-01-01 +%s)
touch -d @"$long_ago" "$out.stamp"
fit
[ "$(stat -c %Y "$out.stamp")" = "$long_ago" ] || fail "a run with nothing changed packs again"

cp "$assets/newgame.png" "$src/main_bg.png"
rm "$src/voices/words.txt"
# A shorter sound under a voice's name: its length in the table follows it.
cp "$src/game_over_life.mp3" "$src/voices/arrange_help.mp3"
fit
listed() { sed -n "s/^$1 //p" "$2"; }
[ "$(listed arrange_help.mp3 "$out/voices/sound_lengths.txt")" -lt 1000 ] ||
    fail "a changed sound keeps its old length in the table"
[ "$(pixels "$out/main_bg.png")" = "$(pixels "$src/main_bg.png")" ] || fail "a changed picture was not done again"
[ ! -e "$out/voices/words.txt" ] || fail "a removed file stays in the copy"
[ "$(stat -c %Y "$out.stamp")" != "$long_ago" ] || fail "a change does not pack again"
echo "fit-assets: ok"
