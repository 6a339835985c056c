cmake_minimum_required(VERSION 3.20)
# Runs one console script through the headless game from a fresh, empty data dir of its own under the
# system temporary directory (removed afterwards, whatever the outcome) and checks its exit code.
# The world clock points at a closed local port, so no test ever asks a service outside this machine
# (scripts that need dates start the local world clock with "worldclock").
include(${CMAKE_CURRENT_LIST_DIR}/scratch_dir.cmake)
lw_make_scratch_dir(WORK scenario)
# Header lines at the top may set the exit code and the device: "# expect-exit N", "# system-language NAME",
# "# culture NAME".
file(STRINGS ${SCRIPT} head LIMIT_COUNT 4)
set(want 0)
set(language English)
set(culture en-US)
foreach(line IN LISTS head)
  if(line MATCHES "^# expect-exit ([0-9]+)")
    set(want ${CMAKE_MATCH_1})
  elseif(line MATCHES "^# system-language ([A-Za-z]+)")
    set(language ${CMAKE_MATCH_1})
  elseif(line MATCHES "^# culture ([A-Za-z_-]+)")
    set(culture ${CMAKE_MATCH_1})
  endif()
endforeach()
execute_process(COMMAND ${LOTWRIGHT} --headless --data-dir ${WORK} --seed 1 --culture ${culture}
                        --system-language ${language} --screen 1920x1080 --ads simulate
                        --clock-url http://127.0.0.1:9/api/json/est/now --script ${SCRIPT}
                WORKING_DIRECTORY ${WORK}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(REMOVE_RECURSE ${WORK})
message("${out}")
message("${err}")
if(NOT rc EQUAL want)
  message(FATAL_ERROR "script ${SCRIPT} exited ${rc}, expected ${want}")
endif()
