cmake_minimum_required(VERSION 3.20)
# Runs lotwright once (or twice, with THEN) and checks its exit code and, optionally, its output.
#   LOTWRIGHT     the binary
#   ARGS          its arguments, separated by "|"; @WORK@ stands for the run's folder
#   THEN          arguments of a second run in the same folder (optional; same checks)
#   EXPECT_EXIT   the exit code each run must end with
#   EXPECT_OUTPUT a regular expression that standard output plus standard error must match (optional)
#   INPUT         a file fed to standard input (optional)
#   MERGED        standard output and standard error share one pipe (optional)
# The folder is new and empty, under the system temporary directory, the working directory of the runs,
# and removed afterwards.
include(${CMAKE_CURRENT_LIST_DIR}/scratch_dir.cmake)
lw_make_scratch_dir(WORK cli)

function(lw_cli_run joined)
  string(REPLACE "@WORK@" "${WORK}" joined "${joined}")
  string(REPLACE "|" ";" args "${joined}")
  set(command ${LOTWRIGHT} ${args})
  set(input)
  if(INPUT)
    set(input INPUT_FILE ${INPUT})
  endif()
  if(MERGED)
    # One pipe for both: the output keeps the order in which the two streams were written.
    execute_process(COMMAND ${command} WORKING_DIRECTORY ${WORK} ${input}
                    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
    set(err "")
  else()
    execute_process(COMMAND ${command} WORKING_DIRECTORY ${WORK} ${input}
                    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  endif()
  message("${out}${err}")
  if(NOT rc EQUAL EXPECT_EXIT)
    file(REMOVE_RECURSE ${WORK})
    message(FATAL_ERROR "lotwright ${args} exited ${rc}, expected ${EXPECT_EXIT}")
  endif()
  if(DEFINED EXPECT_OUTPUT AND NOT "${out}${err}" MATCHES "${EXPECT_OUTPUT}")
    file(REMOVE_RECURSE ${WORK})
    message(FATAL_ERROR "lotwright ${args}: output does not match ${EXPECT_OUTPUT}")
  endif()
endfunction()

lw_cli_run("${ARGS}")
if(THEN)
  lw_cli_run("${THEN}")
endif()
file(REMOVE_RECURSE ${WORK})
