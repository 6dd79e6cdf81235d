#!/bin/sh
# Mirrors the generated assets for the web page, under the same names: pictures with a palette
# chosen by pngquant at a quality where no loss shows (about a third of the bytes), deflated
# again by advpng's zopfli for the same pixels in 7 % fewer bytes, voices encoded anew as Opus
# by opusenc at a bitrate made for speech, tunes and effects by lame at one that keeps their
# highs, and everything else as it is. The voices keep their names: the mixer tells Opus from
# MP3 by the file's first bytes, not by its name. The tables of sound lengths are written again
# from the new sounds by SOUND_TABLE (the desktop build's sound_table). A file is done again
# only when its source changed; files gone from the source go from the copy. Without pngquant or
# advpng the pictures skip that step; without opusenc the voices are made by lame too; without
# lame or SOUND_TABLE the sounds are copied as they are.
# DEST_DIR.stamp is touched when anything changed, so the page is packed again.
#   fit-assets.sh SOURCE_DIR DEST_DIR JOBS [SOUND_TABLE]
set -eu
source=$1
dest=$2
jobs=${3:-2}
sound_table=${4:-}
# Speech stays clear at 24 kbps of Opus (as well understood by a speech recogniser as at 48 of
# MP3) or 48 of MP3. Opus's speech mode would dull the voices' sibilants by 3 dB; its music mode
# keeps them, for a quarter more bytes. Tunes and effects keep more of their highs. The mixer plays at 44.1 kHz,
# so the MP3s keep that rate rather than lame's lower pick for a low bitrate.
png_options="--quality=90-100 --speed 3 --strip --skip-if-larger"
deflate_options="--recompress -4 --quiet"
voice_options="--resample 44.1 -b 48"
opus_options="--quiet --bitrate 24 --music"
tune_options="--resample 44.1 -b 64"

quantise=pngquant
if ! command -v pngquant >/dev/null 2>&1; then
    echo "pngquant is not installed: the web page gets the pictures as they are" >&2
    quantise=cp
fi
deflate=advpng
if ! command -v advpng >/dev/null 2>&1; then
    echo "advpng is not installed (Debian's advancecomp): the web page's pictures are deflated as they come" >&2
    deflate=true
fi
encode=lame
if ! command -v lame >/dev/null 2>&1 || [ ! -x "$sound_table" ]; then
    echo "lame or the sound table tool is missing: the web page gets the sounds as they are" >&2
    encode=cp
fi
speak=lame
if [ "$encode" != cp ]; then
    if command -v opusenc >/dev/null 2>&1; then
        speak=opusenc
    else
        echo "opusenc is not installed (Debian's opus-tools): the web page's voices stay MP3" >&2
    fi
fi

# Another way of fitting (other settings, a tool installed since) does every file again.
recipe="$quantise $png_options; $deflate $deflate_options; $encode $voice_options; $tune_options; $speak $opus_options"
mkdir -p "$dest"
if [ "$(cat "$dest.recipe" 2>/dev/null)" != "$recipe" ]; then
    find "$dest" -type f -delete
    printf '%s\n' "$recipe" >"$dest.recipe"
fi
(cd "$dest" && find . -type f) | while read -r f; do
    [ -e "$source/$f" ] || { rm -f "$dest/$f"; : >"$dest.changed"; }
done
(cd "$source" && find . -type d) | while read -r d; do mkdir -p "$dest/$d"; done

# Done: the copy carries its source's time.
stale() { [ ! -e "$dest/$1" ] || [ "$source/$1" -nt "$dest/$1" ] || [ "$dest/$1" -nt "$source/$1" ]; }

(cd "$source" && find . -type f ! -name '*.png' ! -name '*.mp3' ! -name sound_lengths.txt) |
    while read -r f; do
        if stale "$f"; then cp -p "$source/$f" "$dest/$f"; : >"$dest.changed"; fi
    done

export source dest quantise deflate encode speak png_options deflate_options voice_options \
    opus_options tune_options
(cd "$source" && find . -type f \( -name '*.png' -o -name '*.mp3' \)) | while read -r f; do
    if stale "$f"; then
        printf '%s\n' "$f"
        : >"$dest.changed"
        case $f in *.mp3) : >"$dest.sounds-changed" ;; esac
    fi
done | xargs -r -P "$jobs" -n 16 sh -c '
    for f in "$@"; do
        case $f in
        # pngquant leaves the file alone where its quality cannot be met or it would grow.
        *.png) [ "$quantise" != cp ] &&
            pngquant $png_options --force --output "$dest/$f" "$source/$f" 2>/dev/null ;;
        ./voices/*) if [ "$speak" = opusenc ]; then
                lame --quiet --decode "$source/$f" - | opusenc $opus_options - "$dest/$f"
            else
                [ "$encode" != cp ] && lame --quiet --mp3input $voice_options "$source/$f" "$dest/$f"
            fi ;;
        *) [ "$encode" != cp ] && lame --quiet --mp3input $tune_options "$source/$f" "$dest/$f" ;;
        esac || cp "$source/$f" "$dest/$f"
        # Lossless, and the file is rewritten only where it shrinks.
        case $f in *.png) $deflate $deflate_options "$dest/$f" ;; esac
        touch -r "$source/$f" "$dest/$f"
    done' fit

# A table is written again when a sound beside it was done again.
(cd "$source" && find . -type f -name sound_lengths.txt) | while read -r f; do
    if stale "$f" || [ -e "$dest.sounds-changed" ]; then
        cp "$source/$f" "$dest/$f"
        if [ "$encode" != cp ]; then "$sound_table" "$dest/$(dirname "$f")"; fi
        touch -r "$source/$f" "$dest/$f"
        : >"$dest.changed"
    fi
done
rm -f "$dest.sounds-changed"
if [ -e "$dest.changed" ] || [ ! -e "$dest.stamp" ]; then
    rm -f "$dest.changed"
    touch "$dest.stamp"
fi
