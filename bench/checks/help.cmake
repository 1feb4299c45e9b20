# --help prints the usage on stdout and nothing else, with exit code 0, wherever it stands.
# -DBENCH=<program>
foreach(line "--help" "--style|1|--help")
  string(REPLACE "|" ";" args "${line}")
  execute_process(COMMAND "${BENCH}" ${args}
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${line}: exit code ${rc}, expected 0: ${err}")
  endif()
  if(NOT err STREQUAL "")
    message(FATAL_ERROR "${line}: something on stderr:\n${err}")
  endif()
  if(NOT out MATCHES "^usage: bulls-bench .*--repeats  games per secret")
    message(FATAL_ERROR "${line}: no usage on stdout:\n${out}")
  endif()
endforeach()
