# The game's command line, as Qt programs answer it: --help and --version print and end the
# program without a window, Qt's own options pass through, and an unknown option or an argument
# is refused with exit code 1; run with no display, as here, the game itself says it cannot
# start. A display or platform that is named but cannot be opened is told in one line, with exit
# code 1 (not Qt's abort), and the options are answered there too. A run that does not end
# opened the game instead.
# -DGAME=<program> -DVERSION=<the project's version>
set(version_line "^bulls-and-cows ${VERSION}\n$")
set(usage "^Usage: [^\n]*bulls-and-cows \\[options\\]\n.*-h, --help.*--help-all.*-v, --version")

# An X display that nobody serves here: xvfb-run -a and the other suites take :99 upward.
foreach(n RANGE 7390 7490)
  if(NOT EXISTS "/tmp/.X11-unix/X${n}")
    set(no_x ":${n}")
    break()
  endif()
endforeach()
# A session always has its runtime folder; without one libwayland prints a complaint of its own.
# It is made in /tmp, not in the build tree: the socket's path inside must stay within the 107
# bytes a Unix socket's path may hold, or libwayland complains of that instead.
execute_process(COMMAND mktemp -d /tmp/bulls-cli.XXXXXX
  OUTPUT_VARIABLE runtime OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE made)
if(NOT made EQUAL 0 OR NOT IS_DIRECTORY "${runtime}")
  message(FATAL_ERROR "cannot make a runtime folder in /tmp")
endif()
set(stale_wayland "XDG_RUNTIME_DIR=${runtime}|WAYLAND_DISPLAY=bulls-stale-0")
set(one_line "^bulls-and-cows: cannot open")

# arguments (| between them) ~ exit code ~ pattern of stdout ~ pattern of stderr
#   [~ environment, NAME=VALUE with | between them]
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
  "-style|fusion~1~^$~no display to show the game on"
  "-style~1~^$~^bulls-and-cows: Missing style name after '-style'\\.\n$"
  "--style~1~^$~^bulls-and-cows: Missing style name after '--style'\\.\n$"
  "-stylesheet~1~^$~^bulls-and-cows: Missing style sheet after '-stylesheet'\\.\n$"
  "-platform~1~^$~no display to show the game on"
  "~1~^$~${one_line} the display ${no_x}\n$~DISPLAY=${no_x}"
  "--version~0~${version_line}~^$~DISPLAY=${no_x}"
  "--help~0~${usage}~^$~DISPLAY=${no_x}"
  "-platform|xcb~1~^$~${one_line} the display ${no_x}\n$~DISPLAY=${no_x}"
  "~1~^$~${one_line} the Wayland display bulls-stale-0\n$~${stale_wayland}|QT_QPA_PLATFORM=wayland"
  "-v~0~${version_line}~^$~${stale_wayland}|QT_QPA_PLATFORM=wayland"
  "~1~^$~${one_line} the Wayland display bulls-stale-0\n$~${stale_wayland}"
  "~1~^$~${one_line} the Wayland display bulls-stale-0, nor the display ${no_x}\n$~${stale_wayland}|DISPLAY=${no_x}"
  "-platform|nosuch~1~^$~${one_line} the platform \"nosuch\" \\(Qt has no plugin of that name\\)\n$~"
  "-platform|nosuch|--version~0~${version_line}~^$~DISPLAY=${no_x}"
  "-platform=nosuch|-h~0~${usage}~^$~"
  "~1~^$~${one_line} the platform \"nosuch\" \\(Qt has no plugin of that name\\)\n$~QT_QPA_PLATFORM=nosuch")

foreach(case IN LISTS cases)
  string(REGEX MATCH "^([^~]*)~([0-9]+)~([^~]*)~([^~]*)(~([^~]*))?$" parts "${case}")
  set(line "${CMAKE_MATCH_1}")
  set(want_rc "${CMAKE_MATCH_2}")
  set(want_out "${CMAKE_MATCH_3}")
  set(want_err "${CMAKE_MATCH_4}")
  set(environment "${CMAKE_MATCH_6}")
  if(parts STREQUAL "")
    message(FATAL_ERROR "a case of this test is not written as four or five fields: ${case}")
  endif()
  string(REPLACE "|" ";" args "${line}")
  string(REPLACE "|" ";" environment "${environment}")
  if(NOT environment STREQUAL "")
    set(line "${line} (${environment})")
  endif()
  execute_process(COMMAND "${CMAKE_COMMAND}" -E env ${environment} "${GAME}" ${args}
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 20)
  if(rc MATCHES "timeout")
    file(REMOVE_RECURSE "${runtime}")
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
file(REMOVE_RECURSE "${runtime}")
