# cmake -DCHECK=scripts/changelog-version.cmake -DSUFFIXES=debian/rebuild-suffixes -DWORK=DIR
#       -P rebuild_versions.cmake
# The changelog check on a changelog of each version Debian gives a rebuild of 1.0.0, and on
# versions that are not 1.0.0's: each row "changelog version|passes (1/0)|what it says".
cmake_minimum_required(VERSION 3.25)
set(rows
  "1.0.0|1|has the upstream version 1.0.0"
  "1.0.0+b1|1|"
  "1.0.0+b12|1|"
  "1.0.0~bpo12+1|1|"
  "1.0.0+nmu1|1|"
  "1.0.0+deb12u1|1|"
  "1.0.0+salsaci+20270104+1|1|"
  "1.0.0+deb12u1~bpo11+1|1|"
  "1.0.0+deb12u2+b1|1|"
  "2:1.0.0-3+b1|1|"
  "1.0.1|0|last entry is version 1.0.1, whose upstream version is 1.0.1. CMake's project.VERSION. is 1.0.0"
  "1.0.1+b1|0|whose upstream version is 1.0.1. "
  "1.0.0+dfsg|0|whose upstream version is 1.0.0.dfsg. "
  "1.0.0+b|0|whose upstream version is 1.0.0.b. "
  "1.0.0+salsaci|0|whose upstream version is 1.0.0.salsaci. ")
set(failures 0)
foreach(row IN LISTS rows)
  string(REPLACE "|" ";" fields "${row}")
  list(GET fields 0 version)
  list(GET fields 1 passes)
  list(GET fields 2 said)
  set(changelog "${WORK}/changelog")
  file(WRITE "${changelog}"
       "bulls-and-cows (${version}) unstable; urgency=medium\n\n  * A rebuild.\n\n"
       " -- A Builder <builder@example.org>  Mon, 04 Jan 2027 00:00:00 +0000\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -DVERSION=1.0.0 -DCHANGELOG=${changelog}
                          -DSUFFIXES=${SUFFIXES} -P ${CHECK}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  string(REPLACE "\n" " " text "${out}${err}")
  string(REGEX REPLACE " +" " " text "${text}")
  if(passes AND NOT rc EQUAL 0)
    message(SEND_ERROR "${version}: refused, for 1.0.0: ${text}")
    math(EXPR failures "${failures} + 1")
  elseif(NOT passes AND rc EQUAL 0)
    message(SEND_ERROR "${version}: taken for 1.0.0: ${text}")
    math(EXPR failures "${failures} + 1")
  elseif(NOT text MATCHES "${said}")
    message(SEND_ERROR "${version}: the check said '${text}', not '${said}'")
    math(EXPR failures "${failures} + 1")
  else()
    message(STATUS "ok: ${version} (${passes})")
  endif()
endforeach()
if(failures GREATER 0)
  message(FATAL_ERROR "${failures} rows failed")
endif()
