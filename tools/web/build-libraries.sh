#!/bin/sh
# Builds the libraries the browser build links (SDL2, SDL2_image, SDL2_mixer with Ogg, Opus and
# opusfile, SDL2_ttf with FreeType, SQLite, Box2D, and the headers of nlohmann-json) from Debian's
# source packages with Debian's emscripten, into
# DEPS/prefix. A library is built again only when its Debian version or these recipes change, so
# a warm run takes no time at all; a fresh folder builds everything from scratch.
#
#   build-libraries.sh DEPS JOBS
set -eu
deps=$1
jobs=$2
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$deps/src" "$deps/scratch" "$deps/prefix"
deps=$(cd "$deps" && pwd)
prefix=$deps/prefix
# The recipes are the lines from cmake_library to the end of build_sqlite3, and SDL's checks.
recipe=$({ sed -n '/^cmake_library() {/,/^# Recipes end/p' "$here/build-libraries.sh"
    cat "$here/sdl2-checks.cmake"; } | sha256sum | cut -c1-16)

# The newest version of a source package the apt lists know, read locally (no download).
source_version() {
    apt-cache showsrc "$1" 2>/dev/null | sed -n 's/^Version: //p' | sort -V | tail -n 1
}

# Unpacks Debian's source of $1 (with Debian's patches applied) and prints the folder.
fetch() {
    pkg=$1
    version=$2
    dir=$deps/src/$pkg-$version
    if [ ! -f "$dir/.unpacked" ]; then
        rm -rf "$dir" "$deps/src/download-$pkg"
        mkdir -p "$deps/src/download-$pkg"
        # As root, apt would fall back from its own download user with a warning each time.
        sandbox=""
        [ "$(id -u)" != 0 ] || sandbox="-o APT::Sandbox::User=root"
        # shellcheck disable=SC2086
        (cd "$deps/src/download-$pkg" && apt-get source -qq $sandbox --download-only "$pkg=$version" >&2 &&
            dpkg-source --no-check -x ./*.dsc "$dir" >/dev/null)
        rm -rf "$deps/src/download-$pkg"
        touch "$dir/.unpacked"
    fi
    echo "$dir"
}

# Built for size: the page is downloaded, and the game's frames cost little either way.
size_flags="-Oz -DNDEBUG"

cmake_library() {
    name=$1
    src=$2
    shift 2
    rm -rf "$deps/scratch/$name"
    emcmake cmake -S "$src" -B "$deps/scratch/$name" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_C_FLAGS_RELEASE="$size_flags" -DCMAKE_CXX_FLAGS_RELEASE="$size_flags" \
        -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
        -DCMAKE_PREFIX_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF "$@" >"$deps/scratch/$name.log" 2>&1 ||
        { tail -n 30 "$deps/scratch/$name.log"; return 1; }
    cmake --build "$deps/scratch/$name" -j"$jobs" >>"$deps/scratch/$name.log" 2>&1 &&
        cmake --install "$deps/scratch/$name" >>"$deps/scratch/$name.log" 2>&1 ||
        { tail -n 30 "$deps/scratch/$name.log"; return 1; }
}

# A few C files into lib$1.a, against the libraries built before: quicker than a configure.
c_library() {
    name=$1
    shift
    work=$deps/scratch/$name
    mkdir -p "$work" "$prefix/lib"
    for f in "$@"; do
        emcc $size_flags -I"$prefix/include" -I"$prefix/include/opus" -c "$f" \
            -o "$work/$(basename "$f" .c).o" || return 1
    done
    emar rcs "$prefix/lib/lib$name.a" "$work"/*.o
}

# For a library whose Debian source has no working CMake build.
autotools_library() {
    name=$1
    src=$2
    shift 2
    log=$deps/scratch/$name.log
    (cd "$src" && emconfigure ./configure --prefix="$prefix" --host=wasm32 --disable-shared \
        --enable-static CFLAGS="$size_flags" "$@" >"$log" 2>&1 &&
        emmake make -j"$jobs" >>"$log" 2>&1 && make install >>"$log" 2>&1) ||
        { tail -n 30 "$log"; return 1; }
}

build_libsdl2() {
    # The configure checks' results for emscripten, so SDL's configure does not spend minutes
    # compiling test programs whose outcome never changes.
    cmake_library sdl2 "$1" -C "$here/sdl2-checks.cmake" -DSDL_SHARED=OFF -DSDL_STATIC=ON \
        -DSDL_TEST=OFF
}

build_libsdl2_image() {
    # PNG through the bundled stb_image: no libpng or zlib to build.
    cmake_library sdl2_image "$1" -DSDL2IMAGE_VENDORED=ON -DSDL2IMAGE_SAMPLES=OFF \
        -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_AVIF=OFF \
        -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_JXL=OFF \
        -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF \
        -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF \
        -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF
}

build_libogg() {
    # Its one generated header names the fixed-size integer types.
    mkdir -p "$prefix/include/ogg"
    sed -e 's/@INCLUDE_INTTYPES_H@/0/; s/@INCLUDE_STDINT_H@/1/; s/@INCLUDE_SYS_TYPES_H@/0/' \
        -e 's/@SIZE16@/int16_t/; s/@USIZE16@/uint16_t/; s/@SIZE32@/int32_t/; s/@USIZE32@/uint32_t/' \
        -e 's/@SIZE64@/int64_t/; s/@USIZE64@/uint64_t/' \
        "$1/include/ogg/config_types.h.in" >"$prefix/include/ogg/config_types.h"
    cp "$1/include/ogg/ogg.h" "$1/include/ogg/os_types.h" "$prefix/include/ogg/"
    c_library ogg "$1/src/bitwise.c" "$1/src/framing.c"
}

build_opus() {
    # Plain C: the configure's x86 checks do not apply to wasm.
    autotools_library opus "$1" --disable-doc --disable-extra-programs --disable-intrinsics \
        --disable-rtcd --disable-stack-protector
}

build_opusfile() {
    # Files only: the streams from the network are in a file of their own, left out.
    cp "$1/include/opusfile.h" "$prefix/include/opus/"
    c_library opusfile "$1/src/info.c" "$1/src/internal.c" "$1/src/opusfile.c" "$1/src/stream.c"
}

build_libsdl2_mixer() {
    # MP3 through the bundled dr_mp3, Opus (the page's voices) through opusfile, and WAV.
    cmake_library sdl2_mixer "$1" -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
        -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF \
        -DSDL2MIXER_OPUS=ON -DSDL2MIXER_OPUS_SHARED=OFF \
        "-Dopusfile_LINK_LIBRARIES=$prefix/lib/libopus.a;$prefix/lib/libogg.a" -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_MP3=ON \
        -DSDL2MIXER_MP3_DRMP3=ON -DSDL2MIXER_MP3_MPG123=OFF -DSDL2MIXER_WAVE=ON
}

build_freetype() {
    # TrueType outlines and their hinting, drawn smooth: the one kind of font the game has. The
    # other font formats' drivers and renderers would be linked in for nothing.
    cat >"$1/include/freetype/config/ftmodule.h" <<'EOF'
FT_USE_MODULE( FT_Module_Class, autofit_module_class )
FT_USE_MODULE( FT_Driver_ClassRec, tt_driver_class )
FT_USE_MODULE( FT_Module_Class, sfnt_module_class )
FT_USE_MODULE( FT_Renderer_Class, ft_smooth_renderer_class )
EOF
    cmake_library freetype "$1" -DFT_DISABLE_ZLIB=TRUE -DFT_DISABLE_BZIP2=TRUE \
        -DFT_DISABLE_PNG=TRUE -DFT_DISABLE_HARFBUZZ=TRUE -DFT_DISABLE_BROTLI=TRUE
}

build_libsdl2_ttf() {
    cmake_library sdl2_ttf "$1" -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF
}

build_box2d() {
    cmake_library box2d "$1" -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF \
        -DBOX2D_BUILD_DOCS=OFF
}

build_nlohmann_json3() {
    cmake_library nlohmann_json "$1" -DJSON_BuildTests=OFF -DJSON_Install=ON
}

build_sqlite3() {
    # The one-file amalgamation is generated by the host's compiler and tclsh, then compiled
    # for the browser. One thread, no extensions to load.
    work=$deps/scratch/sqlite3
    rm -rf "$work"
    mkdir -p "$work"
    (cd "$work" && "$1/configure" --disable-tcl >"$work.log" 2>&1 &&
        make sqlite3.c >>"$work.log" 2>&1 &&
        emcc $size_flags -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_OMIT_DEPRECATED \
            -DSQLITE_OMIT_SHARED_CACHE -DSQLITE_OMIT_PROGRESS_CALLBACK -DSQLITE_OMIT_DECLTYPE \
            -DSQLITE_DEFAULT_MEMSTATUS=0 -c sqlite3.c -o sqlite3.o &&
        emar rcs libsqlite3.a sqlite3.o) || { tail -n 30 "$work.log"; return 1; }
    mkdir -p "$prefix/lib" "$prefix/include"
    cp "$work/libsqlite3.a" "$prefix/lib/"
    cp "$work/sqlite3.h" "$prefix/include/"
}

# Recipes end.

# In dependency order; once one library is built anew, the ones after it are too, since they
# compile against it.
rebuilt=no
for pkg in libsdl2 libsdl2-image libogg opus opusfile libsdl2-mixer freetype libsdl2-ttf box2d sqlite3 nlohmann-json3; do
    version=$(source_version "$pkg")
    if [ -z "$version" ]; then
        echo "no Debian source package $pkg known to apt: add deb-src lines (sh tools/setup.sh --web)" >&2
        exit 1
    fi
    stamp=$prefix/.built-$pkg
    if [ $rebuilt = no ] && [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$version $recipe" ]; then
        continue
    fi
    rebuilt=yes
    echo "building $pkg $version for the browser" >&2
    started=$(date +%s)
    src=$(fetch "$pkg" "$version")
    "build_$(echo "$pkg" | tr - _)" "$src"
    echo "$version $recipe" >"$stamp"
    # Only what was installed is needed from here on.
    rm -rf "$deps/src"/* "$deps/scratch"/*
    echo "built $pkg in $(($(date +%s) - started)) s" >&2
done
