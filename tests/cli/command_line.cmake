# The game's command line, as Qt programs answer it: --help and --version print and end the
# program without a window, Qt's own options pass through, and an unknown option or an argument
# is refused with exit code 1; run with no display, as here, the game itself says it cannot
# start. A run that does not end opened the game instead.
# -DGAME=<program> -DVERSION=<the project's version>
set(version_line "^bulls-and-cows ${VERSION}\n$")
set(usage "^Usage: [^\n]*bulls-and-cows \\[options\\]\n.*-h, --help.*--help-all.*-v, --version")
# arguments (| between them) ~ exit code ~ pattern of stdout ~ pattern of stderr
set(cases
  "--version~0~${version_line}~"
  "-v~0~${version_line}~"
  "-style|fusion|--version~0~${version_line}~"
  "-platform|offscreen|-reverse|--version~0~${version_line}~"
  "--help~0~${usage}~"
  "-h~0~${usage}~"
  "--help-all~0~${usage}.*--platform.*--reverse~"
  "--no-such-option~1~^$~Unknown option 'no-such-option'\\."
  "-x~1~^$~Unknown option 'x'\\."
  "--version=2~1~^$~Unexpected value after '--version'\\."
  "extra~1~^$~Unexpected argument 'extra'\\."
  "~1~^$~no display to show the game on"
  "-style|fusion~1~^$~no display to show the game on")

foreach(case IN LISTS cases)
  string(REGEX MATCH "^([^~]*)~([0-9]+)~([^~]*)~([^~]*)$" parts "${case}")
  set(line "${CMAKE_MATCH_1}")
  set(want_rc "${CMAKE_MATCH_2}")
  set(want_out "${CMAKE_MATCH_3}")
  set(want_err "${CMAKE_MATCH_4}")
  if(parts STREQUAL "")
    message(FATAL_ERROR "a case of this test is not written as four fields: ${case}")
  endif()
  string(REPLACE "|" ";" args "${line}")
  execute_process(COMMAND "${GAME}" ${args}
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 20)
  if(rc MATCHES "timeout")
    message(FATAL_ERROR "${line}: the program did not end, it opened the game")
  endif()
  if(NOT rc STREQUAL want_rc)
    message(SEND_ERROR "${line}: exit code '${rc}', expected ${want_rc}\nstdout: ${out}\nstderr: ${err}")
    continue()
  endif()
  if(NOT out MATCHES "${want_out}")
    message(SEND_ERROR "${line}: stdout does not match \"${want_out}\":\n${out}")
  endif()
  if(NOT want_err STREQUAL "" AND NOT err MATCHES "${want_err}")
    message(SEND_ERROR "${line}: stderr does not match \"${want_err}\":\n${err}")
  endif()
endforeach()
