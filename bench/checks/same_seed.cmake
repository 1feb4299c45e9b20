# The same seed gives the same figures in a drawing style (the stamped lines aside).
# -DBENCH=<program>
foreach(run 1 2)
  execute_process(COMMAND "${BENCH}" --style 2 --repeats 2 --seed 12345
    OUTPUT_VARIABLE out RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "bulls-bench exited with ${rc}")
  endif()
  string(REPLACE "\n" ";" lines "${out}")
  list(SUBLIST lines 3 11 figures${run})
endforeach()
if(NOT figures1 STREQUAL figures2)
  message(FATAL_ERROR "the same seed gave\n${figures1}\nand\n${figures2}")
endif()
# The average opens the figures: a line that ends in one number (its words are report_test's).
list(GET figures1 0 average)
if(NOT average MATCHES "^[^0-9]* [0-9]+([.,][0-9]+)?$")
  message(FATAL_ERROR "no average where expected: ${figures1}")
endif()
