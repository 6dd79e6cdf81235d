# The browser build's libraries, built from Debian's sources by tools/web/build-libraries.sh and
# found through their own CMake packages (CMAKE_FIND_ROOT_PATH points at them). One target stands
# for the SDL family, named as the desktop's pkg-config target so the rest of the build is the same.
find_package(SDL2 REQUIRED CONFIG)
find_package(SDL2_image REQUIRED CONFIG)
# The mixer plays Opus through opusfile, whose target its package leaves to the one linking it.
find_library(OPUSFILE_LIBRARY opusfile REQUIRED)
find_library(OPUS_LIBRARY opus REQUIRED)
find_library(OGG_LIBRARY ogg REQUIRED)
add_library(opusfile::opusfile STATIC IMPORTED)
set_target_properties(opusfile::opusfile PROPERTIES IMPORTED_LOCATION ${OPUSFILE_LIBRARY}
  INTERFACE_LINK_LIBRARIES "${OPUS_LIBRARY};${OGG_LIBRARY}")
find_package(SDL2_mixer REQUIRED CONFIG)
find_package(SDL2_ttf REQUIRED CONFIG)
add_library(PkgConfig::SDL2 INTERFACE IMPORTED)
target_link_libraries(PkgConfig::SDL2 INTERFACE SDL2_image::SDL2_image-static
  SDL2_mixer::SDL2_mixer-static SDL2_ttf::SDL2_ttf-static SDL2::SDL2-static)
