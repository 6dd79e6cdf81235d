#!/bin/sh
# Builds the browser version from the current sources (the libraries are kept from earlier
# builds) and plays it in headless Chromium.
#   browser_play.sh SOURCE_DIR HOST_BUILD_DIR WORK_DIR
set -eu
source=$1
host=$2
work=$3
DETECTIVE_BUILD_DIR=$host sh "$source/tools/build-web.sh"
exec python3 "$source/tests/web/browser_play.py" "${DETECTIVE_WEB_BUILD_DIR:-$source/build-web}" \
    "$host/detective" "$work"
