# Runs bulls-bench in the order style and checks the shape of what it prints: a rule, the start
# line naming the style as --help names it, the end line with the duration, the average in the
# locale's decimal form, a line for each number of questions from 1 to 10 (and one for longer
# games when there are any), a rule, the wall time. The counts cover every secret as often as
# asked, and the average is the one they give. The words of the lines are the text library's
# test's to pin, the figures the engine's.
# -DBENCH=<program> -DDECIMAL=<the locale's decimal separator>
set(repeats 3)
execute_process(COMMAND "${BENCH}" --style 0 --repeats ${repeats}
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "bulls-bench exited with ${rc}: ${err}")
endif()
execute_process(COMMAND "${BENCH}" --help OUTPUT_VARIABLE usage RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT usage MATCHES "--style +0 ([^,\n]+),")
  message(FATAL_ERROR "--help names no style 0:\n${usage}")
endif()
set(style "${CMAKE_MATCH_1}")

string(REGEX REPLACE "\n$" "" out "${out}")
string(REPLACE "\n" ";" lines "${out}")
list(LENGTH lines count)
if(count EQUAL 17)
  set(longer TRUE)
elseif(count EQUAL 16)
  set(longer FALSE)
else()
  message(FATAL_ERROR "expected 16 or 17 lines, got ${count}:\n${out}")
endif()

function(expect index pattern)
  list(GET lines ${index} line)
  # A group that takes no part in the match would keep the caller's value.
  set(CMAKE_MATCH_1 "")
  set(CMAKE_MATCH_2 "")
  if(NOT line MATCHES "${pattern}")
    message(FATAL_ERROR "line ${index}: \"${line}\" does not match \"${pattern}\"\n${out}")
  endif()
  set(CMAKE_MATCH_1 "${CMAKE_MATCH_1}" PARENT_SCOPE)
  set(CMAKE_MATCH_2 "${CMAKE_MATCH_2}" PARENT_SCOPE)
endfunction()

# A figure "I" or "I<DECIMAL>F" times the repeats, rounded to the whole count it stands for.
function(times_repeats result whole fraction)
  set(n 0)
  if(NOT fraction STREQUAL "")
    string(LENGTH "${fraction}" digits)
    string(REGEX REPLACE "^0+([0-9])" "\\1" f "${fraction}")
    string(REPEAT "0" ${digits} zeros)
    math(EXPR n "(${f} * ${repeats} * 2 + 1${zeros}) / (2 * 1${zeros})")
  endif()
  math(EXPR n "${whole} * ${repeats} + ${n}")
  set(${result} ${n} PARENT_SCOPE)
endfunction()

string(REPLACE "." "\\." decimal "${DECIMAL}")
set(time "[0-9][0-9]?:[0-9][0-9]:[0-9][0-9]")
set(figure "([0-9]+)(${decimal}[0-9]+)?")
expect(0 "^-+$")
expect(1 "^${time}-.*${style}$")
expect(2 "^${time}-.* ${time}$")
expect(3 "^[^0-9]*([0-9]+)${decimal}([0-9]+)$")
set(average_whole ${CMAKE_MATCH_1})
set(average_fraction ${CMAKE_MATCH_2})

set(games 0)
set(questions 0)
set(last 10)
if(longer)
  set(last 11)
endif()
foreach(q RANGE 1 ${last})
  math(EXPR index "3 + ${q}")
  # The number of questions first, then the figure, and no other number.
  expect(${index} "^[^0-9]*${q}[^0-9]+${figure}[^0-9]*$")
  string(REGEX REPLACE "^${decimal}" "" fraction "${CMAKE_MATCH_2}")
  times_repeats(n ${CMAKE_MATCH_1} "${fraction}")
  math(EXPR games "${games} + ${n}")
  math(EXPR questions "${questions} + ${q} * ${n}")
endforeach()
math(EXPR index "4 + ${last}")
expect(${index} "^-+$")
math(EXPR index "5 + ${last}")
expect(${index} "^wall_ms: [0-9]+$")

math(EXPR want "5040 * ${repeats}")
if(NOT games EQUAL want)
  message(FATAL_ERROR "the counts add up to ${games} games, not ${want}:\n${out}")
endif()
# The average to nine decimals, times the games, against the questions they took (games of 11
# questions or more took at least 11).
string(SUBSTRING "${average_fraction}000000000" 0 9 nine)
string(REGEX REPLACE "^0+([0-9])" "\\1" nine "${nine}")
math(EXPR scaled "(${average_whole} * 1000000000 + ${nine}) * ${games}")
math(EXPR exact "${questions} * 1000000000")
math(EXPR off "${scaled} - ${exact}")
if(off LESS -${games} OR (NOT longer AND off GREATER ${games}))
  message(FATAL_ERROR "the average does not agree with ${questions} questions in ${games} games:\n${out}")
endif()
