# cmake -DVERSION=X.Y.Z -DCHANGELOG=debian/changelog -P changelog-version.cmake
# Fails unless the last entry of the changelog has the upstream version VERSION: the Debian
# version less its epoch ("1:") and its Debian revision (the part after the last "-").
file(STRINGS "${CHANGELOG}" top LIMIT_COUNT 1)
if(NOT top MATCHES "^[a-z0-9][a-z0-9+.-]* \\(([^)]+)\\) ")
  message(FATAL_ERROR "${CHANGELOG} does not begin with an entry: ${top}")
endif()
set(debian "${CMAKE_MATCH_1}")
string(REGEX REPLACE "^[0-9]+:" "" upstream "${debian}")
string(REGEX REPLACE "-[^-]*$" "" upstream "${upstream}")
if(NOT upstream STREQUAL VERSION)
  message(FATAL_ERROR "debian/changelog's last entry is version ${debian} (upstream ${upstream}); "
                      "CMake's project(VERSION) is ${VERSION}: give both the same version")
endif()
message(STATUS "debian/changelog's last entry ${debian} has the upstream version ${VERSION}")
