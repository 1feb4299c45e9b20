# Every bad command line gives exit code 2 and no report; stderr names the argument that was
# wrong on its first line, then gives the usage. A repeated option is refused like a bad one, and
# a bad argument beside --help is refused all the same.
# -DBENCH=<program>; each case is the arguments ("|" between them), then "=>" and what the
# message must name.
set(cases
  "--style|3=>--style 3" "--style|-1=>--style -1" "--style|x=>--style x" "--style=>--style"
  "--repeats|0=>--repeats 0" "--repeats|11=>--repeats 11" "--repeats|1x=>--repeats 1x"
  "--seed|x=>--seed x" "--seed|-1=>--seed -1"
  "--seed|18446744073709551616=>--seed 18446744073709551616" "--colour|red=>--colour" "0=>0"
  "--style|1|--repeats=>--repeats" "--style=2=>--style=2" "-h=>-h"
  "--style|1|--style|1=>--style" "--repeats|2|--seed|5|--repeats|3=>--repeats"
  "--seed|1|--style|0|--seed|1=>--seed" "--help|--bogus=>--bogus" "--style|1|--help|0=>0"
  "--help|--style|3=>--style 3" "--style|1|--=>--")
foreach(case IN LISTS cases)
  string(REPLACE "=>" ";" parts "${case}")
  list(GET parts 0 line)
  list(GET parts 1 named)
  string(REPLACE "|" ";" args "${line}")
  execute_process(COMMAND "${BENCH}" ${args}
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  if(NOT rc EQUAL 2)
    message(FATAL_ERROR "${line}: exit code ${rc}, expected 2")
  endif()
  if(NOT out STREQUAL "")
    message(FATAL_ERROR "${line}: something ran:\n${out}")
  endif()
  string(FIND "${err}" "\n" end)
  string(SUBSTRING "${err}" 0 ${end} first)
  string(FIND "${first}" "${named}" at)
  if(NOT first MATCHES "^bulls-bench: " OR at EQUAL -1)
    message(FATAL_ERROR "${line}: the first line does not name \"${named}\":\n${err}")
  endif()
  string(SUBSTRING "${err}" ${end} -1 rest)
  if(NOT rest MATCHES "^\nusage: bulls-bench ")
    message(FATAL_ERROR "${line}: no usage after the message:\n${err}")
  endif()
endforeach()
