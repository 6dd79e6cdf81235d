#!/bin/sh
# Cuts the game's fonts down for the web page to the letters its texts can use: Basic Latin,
# Latin-1 and the common punctuation (dashes, quotes, the ellipsis, bullets). The outlines and
# their hinting instructions and kerning stay as they are, so each letter is drawn as the full font draws it.
# The font's licence reserves its name for the font as published, so a cut copy carries another
# name inside; its copyright and licence notes stay. Without pyftsubset the fonts are copied as
# they are. A font is done again only when its source changed.
#   fit-fonts.sh SOURCE_DIR DEST_DIR FONT_FILE...
set -eu
source=$1
dest=$2
shift 2
letters="U+0020-007E,U+00A0-00FF,U+2010-2027,U+2030-203A,U+20AC,U+2122,U+FFFD"
family="Brennik Reader"

mkdir -p "$dest"
cut=pyftsubset
if ! command -v pyftsubset >/dev/null 2>&1; then
    echo "pyftsubset is not installed (Debian's fonttools): the web page gets the full fonts" >&2
    cut=cp
fi
rename_font() {
    # pyftsubset's own Python has fontTools; the one first on PATH may not.
    python=$(sed -n '1s/^#! *//p' "$(command -v pyftsubset)")
    $python - "$1" "$family" <<'EOF'
import sys
from fontTools.ttLib import TTFont

path, family = sys.argv[1], sys.argv[2]
font = TTFont(path)
style = font["name"].getDebugName(2) or "Regular"
full = family if style == "Regular" else f"{family} {style}"
names = {1: family, 3: f"{full}; web", 4: full, 6: full.replace(" ", "-"), 16: family, 17: style}
for record in list(font["name"].names):
    if record.nameID in names:
        record.string = names[record.nameID]
font.save(path)
EOF
}

for name in "$@"; do
    from=$source/$name
    to=$dest/$name
    [ ! -e "$to" ] || [ "$from" -nt "$to" ] || [ "$to" -nt "$from" ] || continue
    if [ $cut = cp ]; then
        cp "$from" "$to"
    else
        pyftsubset "$from" --output-file="$to" --unicodes="$letters" --name-IDs='*' \
            --name-languages='*' --notdef-outline --drop-tables+=Silt
        rename_font "$to"
    fi
    touch -r "$from" "$to"
done
