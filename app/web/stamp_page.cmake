# Writes the page and its service worker into PAGE_DIR with the game's files' sizes and a version
# made from their contents, so a new build is a new version to the browser's cache.
#   cmake -DSOURCE_DIR=... -DPAGE_DIR=... -P stamp_page.cmake
set(files detective.js detective.wasm detective.data)
set(entries "")
set(hashes "")
foreach(name IN LISTS files)
  file(SIZE ${PAGE_DIR}/${name} size)
  file(SHA256 ${PAGE_DIR}/${name} hash)
  list(APPEND entries "\"${name}\": ${size}")
  string(APPEND hashes ${hash})
endforeach()
list(JOIN entries ", " joined)
set(DETECTIVE_PAGE_FILES "{${joined}}")
string(SHA256 version "${hashes}")
string(SUBSTRING ${version} 0 16 DETECTIVE_PAGE_VERSION)
configure_file(${SOURCE_DIR}/index.html ${PAGE_DIR}/index.html @ONLY)
configure_file(${SOURCE_DIR}/service-worker.js ${PAGE_DIR}/service-worker.js @ONLY)
