# The game as a web page: detective.js, detective.wasm and detective.data (pictures, sounds, the
# seed save file and the font, packed) beside the page's own index.html, its service worker, web
# app manifest and icons, in DETECTIVE_WEB_OUTPUT.
set(DETECTIVE_WEB_ASSETS "" CACHE PATH "The assets folder made by the desktop build's generator")
set(DETECTIVE_WEB_ICONS "" CACHE PATH "The icons folder made by the desktop build's generator")
set(DETECTIVE_WEB_PACKS "" CACHE PATH "The assets split into packs by tools/web/split-packs.py")
set(DETECTIVE_WEB_OUTPUT ${CMAKE_BINARY_DIR}/page CACHE PATH "Where the page is written")
if(NOT EXISTS "${DETECTIVE_WEB_ASSETS}/brennik.sqlite")
  message(FATAL_ERROR "DETECTIVE_WEB_ASSETS must name the generated assets folder")
endif()
if(NOT EXISTS "${DETECTIVE_WEB_PACKS}/packs.json")
  message(FATAL_ERROR "DETECTIVE_WEB_PACKS must name the folder of the split assets")
endif()
set(icon ${DETECTIVE_WEB_ICONS}/hicolor/SIZExSIZE/apps/${DETECTIVE_APP_ID}.png)
string(REPLACE SIZE 256 icon_256 ${icon})
string(REPLACE SIZE 512 icon_512 ${icon})
if(NOT EXISTS "${icon_256}" OR NOT EXISTS "${icon_512}")
  message(FATAL_ERROR "DETECTIVE_WEB_ICONS must name the generated icons folder")
endif()

# The game looks for its font where a desktop has it; the page packs a copy there, cut down.
set(FONT_DIR /usr/share/fonts/truetype/andika)
set(DETECTIVE_WEB_FONTS ${FONT_DIR} CACHE PATH "The folder of the page's copy of the game's fonts")
set_target_properties(detective PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${DETECTIVE_WEB_OUTPUT})
target_link_options(detective PRIVATE
  -sALLOW_MEMORY_GROWTH=1 -sFORCE_FILESYSTEM=1 -lidbfs.js -sEXPORTED_RUNTIME_METHODS=UTF8ToString
  # SDL's audio resumes itself on the first tap; the ports that normally ask for these are not used.
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_CURRENT_LIST_DIR}/library-functions.json"
  "SHELL:--js-library ${CMAKE_CURRENT_LIST_DIR}/pixel_ratio.js"
  # The first pack only; the others are fetched by the page after the start.
  "SHELL:--preload-file ${DETECTIVE_WEB_PACKS}/first@/assets"
  "SHELL:--preload-file ${DETECTIVE_WEB_FONTS}/Andika-Regular.ttf@${FONT_DIR}/Andika-Regular.ttf"
  "SHELL:--preload-file ${DETECTIVE_WEB_FONTS}/Andika-Bold.ttf@${FONT_DIR}/Andika-Bold.ttf")
# The page is plain files: nothing fetched from anywhere but its own folder.
add_custom_command(TARGET detective POST_BUILD
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_CURRENT_LIST_DIR} -DPAGE_DIR=${DETECTIVE_WEB_OUTPUT}
          -DPACKS_DIR=${DETECTIVE_WEB_PACKS} -P ${CMAKE_CURRENT_LIST_DIR}/stamp_page.cmake
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_CURRENT_LIST_DIR}/manifest.webmanifest
          ${DETECTIVE_WEB_OUTPUT}/manifest.webmanifest
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${icon_256} ${DETECTIVE_WEB_OUTPUT}/icon-256.png
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${icon_512} ${DETECTIVE_WEB_OUTPUT}/icon-512.png)
# The assets' folder is packed at the link; a stamp beside it, when there is one, tells of a change.
if(EXISTS ${DETECTIVE_WEB_ASSETS}.stamp)
  set_property(TARGET detective APPEND PROPERTY LINK_DEPENDS ${DETECTIVE_WEB_ASSETS}.stamp)
endif()
set_property(TARGET detective APPEND PROPERTY LINK_DEPENDS ${DETECTIVE_WEB_PACKS}/packs.json
  ${CMAKE_CURRENT_LIST_DIR}/library-functions.json ${CMAKE_CURRENT_LIST_DIR}/pixel_ratio.js
  ${CMAKE_CURRENT_LIST_DIR}/index.html ${CMAKE_CURRENT_LIST_DIR}/service-worker.js
  ${CMAKE_CURRENT_LIST_DIR}/manifest.webmanifest ${CMAKE_CURRENT_LIST_DIR}/stamp_page.cmake
  ${DETECTIVE_WEB_FONTS}/Andika-Regular.ttf ${DETECTIVE_WEB_FONTS}/Andika-Bold.ttf)
