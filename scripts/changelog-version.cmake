# cmake -DVERSION=X.Y.Z -DCHANGELOG=debian/changelog [-DSUFFIXES=debian/rebuild-suffixes]
#       -P changelog-version.cmake
# Fails unless the last entry of the changelog has the upstream version VERSION: the Debian
# version less its epoch ("1:"), its Debian revision (the part after the last "-") and what a
# rebuild adds to it (a binNMU's "+b1", a backport's "~bpo12+1", ...: SUFFIXES, by default
# rebuild-suffixes beside the changelog).
if(NOT DEFINED SUFFIXES)
  get_filename_component(folder "${CHANGELOG}" DIRECTORY)
  set(SUFFIXES "${folder}/rebuild-suffixes")
endif()
file(STRINGS "${SUFFIXES}" suffixes REGEX "^[^#]")
file(STRINGS "${CHANGELOG}" top LIMIT_COUNT 1)
if(NOT top MATCHES "^[a-z0-9][a-z0-9+.-]* \\(([^)]+)\\) ")
  message(FATAL_ERROR "${CHANGELOG} does not begin with an entry: ${top}")
endif()
set(debian "${CMAKE_MATCH_1}")
string(REGEX REPLACE "^[0-9]+:" "" upstream "${debian}")
string(REGEX REPLACE "-[^-]*$" "" upstream "${upstream}")
# The suffixes stack, in any order: take them off until none is left at the end.
set(before "")
while(NOT upstream STREQUAL before)
  set(before "${upstream}")
  foreach(suffix IN LISTS suffixes)
    string(REGEX REPLACE "${suffix}" "" upstream "${upstream}")
  endforeach()
endwhile()
if(NOT upstream STREQUAL VERSION)
  message(FATAL_ERROR "debian/changelog's last entry is version ${debian}, whose upstream "
                      "version is ${upstream}; CMake's project(VERSION) is ${VERSION}: give both "
                      "the same version (a rebuild's suffix, as in 1.0.0+b1, is allowed)")
endif()
message(STATUS "debian/changelog's last entry ${debian} has the upstream version ${VERSION}")
