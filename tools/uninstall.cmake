# Removes what the last `cmake --install` of this build folder laid down, as listed in its
# install_manifest.txt (run as: cmake --build build --target uninstall). The folders it made are
# left, since others may share them.
set(manifest "${CMAKE_CURRENT_BINARY_DIR}/install_manifest.txt")
if(NOT EXISTS "${manifest}")
  message(FATAL_ERROR "nothing to uninstall: ${manifest} is missing (install first)")
endif()
file(STRINGS "${manifest}" installed)
foreach(file IN LISTS installed)
  set(target "$ENV{DESTDIR}${file}")
  if(EXISTS "${target}" OR IS_SYMLINK "${target}")
    message(STATUS "Removing ${target}")
    file(REMOVE "${target}")
  endif()
endforeach()
