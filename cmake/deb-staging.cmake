# Run by CPack on the staged package tree, before the .deb is made (CPACK_PRE_BUILD_SCRIPTS in
# packaging.cmake). Does for the programs what Debian's dh_strip and dh_shlibdeps do:
# - strips each ELF file of its symbols and of the .comment and .note sections;
# - asks dpkg-shlibdeps which run-time packages the programs need and merges them with the
#   hand-written list, so that Depends names each package once, with the stronger version.

set(staging ${CPACK_TEMPORARY_DIRECTORY})

file(GLOB_RECURSE staged LIST_DIRECTORIES false ${staging}/*)
list(SORT staged)
set(programs)
foreach(file IN LISTS staged)
  if(IS_SYMLINK ${file})
    continue()
  endif()
  file(READ ${file} magic LIMIT 4 HEX)
  if(magic STREQUAL "7f454c46")
    list(APPEND programs ${file})
  endif()
endforeach()

foreach(program IN LISTS programs)
  execute_process(
    COMMAND ${CPACK_BULLS_STRIP} --remove-section=.comment --remove-section=.note ${program}
    RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "could not strip ${program}")
  endif()
endforeach()

# dpkg-shlibdeps wants a source package's debian/control in its working folder; an empty one
# outside the staged tree will do.
set(scratch ${CPACK_TOPLEVEL_DIRECTORY}/shlibdeps)
file(REMOVE_RECURSE ${scratch})
file(WRITE ${scratch}/debian/control "")
set(found "")
if(programs)
  execute_process(COMMAND dpkg-shlibdeps -O ${programs}
    WORKING_DIRECTORY ${scratch}
    RESULT_VARIABLE failed
    OUTPUT_VARIABLE found
    ERROR_VARIABLE errors)
  if(failed)
    message(FATAL_ERROR "dpkg-shlibdeps failed: ${errors}")
  endif()
  string(REGEX REPLACE "^.*shlibs:Depends=" "" found "${found}")
  string(STRIP "${found}" found)
endif()
file(REMOVE_RECURSE ${scratch})

# Each entry is "name" or "name (>= version)"; one with alternatives ("a | b") is kept whole.
set(names)
foreach(entry IN LISTS CPACK_BULLS_DEPENDS found)
  string(REPLACE ", " ";" entry "${entry}")
  foreach(item IN LISTS entry)
    string(STRIP "${item}" item)
    if(item STREQUAL "")
      continue()
    endif()
    if(item MATCHES "\\|")
      set(key "${item}")
      set(version "")
    elseif(item MATCHES "^([^ (]+) *\\(>= *([^)]+)\\)$")
      set(key "${CMAKE_MATCH_1}")
      set(version "${CMAKE_MATCH_2}")
    elseif(item MATCHES "^([^ (]+)$")
      set(key "${CMAKE_MATCH_1}")
      set(version "")
    else()
      message(FATAL_ERROR "cannot merge the dependency '${item}'")
    endif()
    string(MAKE_C_IDENTIFIER "${key}" var)
    if(NOT DEFINED bulls_dep_${var})
      list(APPEND names "${key}")
      set(bulls_dep_${var} "${version}")
    elseif(NOT version STREQUAL "")
      set(kept "${bulls_dep_${var}}")
      if(kept STREQUAL "")
        set(bulls_dep_${var} "${version}")
      else()
        execute_process(COMMAND dpkg --compare-versions "${version}" gt "${kept}"
          RESULT_VARIABLE older)
        if(NOT older)
          set(bulls_dep_${var} "${version}")
        endif()
      endif()
    endif()
  endforeach()
endforeach()

list(SORT names)
set(depends)
foreach(key IN LISTS names)
  string(MAKE_C_IDENTIFIER "${key}" var)
  if(bulls_dep_${var} STREQUAL "")
    list(APPEND depends "${key}")
  else()
    list(APPEND depends "${key} (>= ${bulls_dep_${var}})")
  endif()
endforeach()
list(JOIN depends ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
message(STATUS "Depends: ${CPACK_DEBIAN_PACKAGE_DEPENDS}")
