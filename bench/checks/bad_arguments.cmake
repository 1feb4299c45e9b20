# Every bad command line gives the usage on stderr, exit code 2 and no report.
# -DBENCH=<program>; within a case "|" separates the arguments.
set(cases
  "--style|3" "--style|-1" "--style|x" "--style" "--repeats|0" "--repeats|11" "--repeats|1x"
  "--seed|x" "--seed|-1" "--seed|18446744073709551616" "--colour|red" "0"
  "--style|1|--repeats")
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" args "${case}")
  execute_process(COMMAND "${BENCH}" ${args}
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  if(NOT rc EQUAL 2)
    message(FATAL_ERROR "${case}: exit code ${rc}, expected 2")
  endif()
  if(NOT out STREQUAL "")
    message(FATAL_ERROR "${case}: something ran:\n${out}")
  endif()
  if(NOT err MATCHES "^usage: bulls-bench ")
    message(FATAL_ERROR "${case}: no usage on stderr:\n${err}")
  endif()
endforeach()
