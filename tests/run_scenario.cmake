# Runs one console script through the headless game from an empty data dir and checks its exit code.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(STRINGS ${SCRIPT} first LIMIT_COUNT 1)
set(want 0)
if(first MATCHES "^# expect-exit ([0-9]+)")
  set(want ${CMAKE_MATCH_1})
endif()
execute_process(COMMAND ${LOTWRIGHT} --headless --data-dir ${WORK} --seed 1 --culture en-US
                        --system-language English --screen 1920x1080 --ads simulate --script ${SCRIPT}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}")
message("${err}")
if(NOT rc EQUAL want)
  message(FATAL_ERROR "script ${SCRIPT} exited ${rc}, expected ${want}")
endif()
