#!/bin/sh
# Mirrors the generated assets for the web page, under the same names: pictures with a palette
# chosen by pngquant at a quality where no loss shows (about a third of the bytes), everything
# else as it is. A file is done again only when its source changed; files gone from the source
# go from the copy. Without pngquant the pictures are copied as they are. DEST_DIR.stamp is
# touched when anything changed, so the page is packed again.
#   fit-assets.sh SOURCE_DIR DEST_DIR JOBS
set -eu
source=$1
dest=$2
jobs=${3:-2}

mkdir -p "$dest"
(cd "$dest" && find . -type f) | while read -r f; do
    [ -e "$source/$f" ] || { rm -f "$dest/$f"; : >"$dest.changed"; }
done
(cd "$source" && find . -type d) | while read -r d; do mkdir -p "$dest/$d"; done

# Done: the copy carries its source's time.
stale() { [ ! -e "$dest/$1" ] || [ "$source/$1" -nt "$dest/$1" ] || [ "$dest/$1" -nt "$source/$1" ]; }

(cd "$source" && find . -type f ! -name '*.png') | while read -r f; do
    if stale "$f"; then cp -p "$source/$f" "$dest/$f"; : >"$dest.changed"; fi
done

if ! command -v pngquant >/dev/null 2>&1; then
    echo "pngquant is not installed: the web page gets the pictures as they are" >&2
    quantise="cp"
else
    quantise="pngquant"
fi
export source dest quantise
(cd "$source" && find . -type f -name '*.png') | while read -r f; do
    if stale "$f"; then printf '%s\n' "$f"; : >"$dest.changed"; fi
done | xargs -r -P "$jobs" -n 16 sh -c '
    for f in "$@"; do
        # pngquant leaves the file alone where its quality cannot be met or it would grow.
        if [ "$quantise" = cp ] || ! pngquant --quality=90-100 --speed 3 --strip --skip-if-larger \
                --force --output "$dest/$f" "$source/$f" 2>/dev/null; then
            cp "$source/$f" "$dest/$f"
        fi
        touch -r "$source/$f" "$dest/$f"
    done' fit
if [ -e "$dest.changed" ] || [ ! -e "$dest.stamp" ]; then
    rm -f "$dest.changed"
    touch "$dest.stamp"
fi
