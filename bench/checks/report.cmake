# Runs bulls-bench in the order style and checks every line of what it prints.
# -DBENCH=<program> -DDECIMAL=<the locale's decimal separator>
execute_process(COMMAND "${BENCH}" --style 0 --repeats 3
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "bulls-bench exited with ${rc}: ${err}")
endif()

string(REPEAT "-" 95 rule)
set(time "[0-9][0-9]?:[0-9][0-9]:[0-9][0-9]")
set(expected
  "^${rule}$"
  "^${time}- начало теста, стиль: по порядку$"
  "^${time}- тест закончен, тест длился: ${time}$"
  "^среднее кол-во вопросов на число: 5${DECIMAL}00515873015873$"
  "^за 1 вопросов угадано: 1 чисел$"
  "^за 2 вопросов угадано: 15 чисел$"
  "^за 3 вопросов угадано: 211 чисел$"
  "^за 4 вопросов угадано: 1240 чисел$"
  "^за 5 вопросов угадано: 2108 чисел$"
  "^за 6 вопросов угадано: 1203 чисел$"
  "^за 7 вопросов угадано: 252 чисел$"
  "^за 8 вопросов угадано: 10 чисел$"
  "^за 9 вопросов угадано: 0 чисел$"
  "^за 10 вопросов угадано: 0 чисел$"
  "^${rule}$"
  "^wall_ms: [0-9]+$")

string(REGEX REPLACE "\n$" "" out "${out}")
string(REPLACE "\n" ";" lines "${out}")
list(LENGTH lines got)
list(LENGTH expected want)
if(NOT got EQUAL want)
  message(FATAL_ERROR "expected ${want} lines, got ${got}:\n${out}")
endif()
foreach(i RANGE 0 15)
  list(GET lines ${i} line)
  list(GET expected ${i} pattern)
  if(NOT line MATCHES "${pattern}")
    message(FATAL_ERROR "line ${i}: \"${line}\" does not match \"${pattern}\"")
  endif()
endforeach()
