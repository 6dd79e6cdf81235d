#!/bin/sh
# Installs the build into a fresh prefix as a packager or a parent would (cmake --install), then
# checks what a desktop finds there and runs the installed program headless with no --assets, so
# it must find its installed pictures, sounds and seed save by itself; then uninstalls.
#   install_run.sh BUILD_DIR WORK_DIR APP_ID
set -eu
build=$1
work=$2
id=$3
rm -rf "$work"
mkdir -p "$work"
prefix=$work/prefix

fail() {
    echo "install_run: $*" >&2
    exit 1
}

cmake --install "$build" --prefix "$prefix" >"$work/install.log" || fail "cmake --install failed"

for file in bin/detective share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
    share/detective/assets/brennik.sqlite share/detective/assets/splash_bg.png; do
    [ -e "$prefix/$file" ] || fail "$file is not installed"
done
for size in 16 24 32 48 64 128 256 512; do
    icon=$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png
    [ -s "$icon" ] || fail "no ${size}x${size} icon"
done

# Installed without debug information, which would make it thirty times the size.
if readelf --section-headers "$prefix/bin/detective" | grep -q '\.debug_'; then
    fail "the installed program carries debug information"
fi

command -v desktop-file-validate >/dev/null || fail "desktop-file-validate is missing; the test set-up installs it (sh tools/setup.sh --tests)"
command -v appstreamcli >/dev/null || fail "appstreamcli is missing; the test set-up installs it (sh tools/setup.sh --tests)"
desktop-file-validate "$prefix/share/applications/$id.desktop" || fail "the .desktop file does not validate"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" || fail "the metainfo file does not validate"

# Run from elsewhere, so nothing is found beside the build by chance.
printf 'wait 5000\ndump %s\n' "$work/menu.json" >"$work/script"
(cd / && "$prefix/bin/detective" --headless --script "$work/script" --data-dir "$work/data") \
    >"$work/out" 2>"$work/err" || fail "the installed program failed: $(cat "$work/err")"
grep -q '"scene": "main_menu"' "$work/menu.json" || fail "the installed program did not reach the main menu"
grep -qx 'File not there' "$work/out" || fail "the installed program made no save: $(cat "$work/out")"
[ -s "$work/data/brennik.sqlite" ] || fail "no save file"

# Uninstall: every file the install laid down is gone again.
cmake --build "$build" --target uninstall >"$work/uninstall.log" || fail "the uninstall failed"
left=$(find "$prefix" -type f | head -5)
[ -z "$left" ] || fail "left after the uninstall: $left"
rm -rf "$work"
