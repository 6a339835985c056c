# Runs lotwright once and checks its exit code and, optionally, its output.
#   LOTWRIGHT     the binary
#   ARGS          its arguments, separated by "|"
#   WORK          a fresh folder made for the run (the working directory; pass it as --data-dir yourself)
#   EXPECT_EXIT   the exit code it must end with
#   EXPECT_OUTPUT a regular expression that standard output plus standard error must match (optional)
#   INPUT         a file fed to standard input (optional)
#   CLEAN         a folder removed before the run (optional)
if(CLEAN)
  file(REMOVE_RECURSE ${CLEAN})
endif()
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
string(REPLACE "|" ";" args "${ARGS}")
set(command ${LOTWRIGHT} ${args})
if(INPUT)
  execute_process(COMMAND ${command} WORKING_DIRECTORY ${WORK} INPUT_FILE ${INPUT}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
else()
  execute_process(COMMAND ${command} WORKING_DIRECTORY ${WORK}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
endif()
message("${out}${err}")
if(NOT rc EQUAL EXPECT_EXIT)
  message(FATAL_ERROR "lotwright ${args} exited ${rc}, expected ${EXPECT_EXIT}")
endif()
if(DEFINED EXPECT_OUTPUT AND NOT "${out}${err}" MATCHES "${EXPECT_OUTPUT}")
  message(FATAL_ERROR "lotwright ${args}: output does not match ${EXPECT_OUTPUT}")
endif()
