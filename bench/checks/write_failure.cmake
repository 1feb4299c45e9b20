# A report that cannot be written (a full disk, a reader that has gone, a file-size limit) is an
# error: a message on stderr and exit code 1, not a silent 0 or death by SIGPIPE or SIGXFSZ.
# -DBENCH=<program>
find_program(perl perl REQUIRED)
# Runs the rest of the line with stdout on a pipe whose reading end is already closed, and with
# SIGPIPE at its default, so a program that does not handle it dies of it.
set(closed_pipe [=[
  $SIG{PIPE} = "DEFAULT";
  pipe(my $reader, my $writer) or die "pipe: $!";
  close $reader;
  open(STDOUT, ">&", $writer) or die "dup: $!";
  exec @ARGV or die "exec: $!";
]=])

function(expect_failure what rc err reason)
  if(NOT rc EQUAL 1)
    message(FATAL_ERROR "${what}: exit code \"${rc}\", expected 1: ${err}")
  endif()
  if(NOT err MATCHES "^bulls-bench: cannot write the report: ${reason}\n$")
    message(FATAL_ERROR "${what}: no message on stderr:\n${err}")
  endif()
endfunction()

execute_process(COMMAND "${BENCH}" --style 0 OUTPUT_FILE /dev/full
  ERROR_VARIABLE err RESULT_VARIABLE rc)
expect_failure("report to /dev/full" "${rc}" "${err}" "No space left on device")

execute_process(COMMAND "${BENCH}" --help OUTPUT_FILE /dev/full
  ERROR_VARIABLE err RESULT_VARIABLE rc)
expect_failure("usage to /dev/full" "${rc}" "${err}" "No space left on device")

execute_process(COMMAND "${perl}" -e "${closed_pipe}" "${BENCH}" --style 0
  ERROR_VARIABLE err RESULT_VARIABLE rc)
expect_failure("report to a closed pipe" "${rc}" "${err}" "Broken pipe")

# No byte may go into a file (ulimit -f 0); stderr is a pipe, which the limit does not bound.
foreach(args "--style;0" "--help")
  execute_process(COMMAND sh -c "ulimit -f 0 && exec \"$@\" > bulls-bench-size-limit.out" sh
    "${BENCH}" ${args} ERROR_VARIABLE err RESULT_VARIABLE rc)
  file(REMOVE bulls-bench-size-limit.out)
  expect_failure("${args} to a file under ulimit -f 0" "${rc}" "${err}" "File too large")
endforeach()
