cmake_minimum_required(VERSION 3.20)
# A run recorded in one process plays back identically in fresh ones: for each script, the game records its
# run into the data dir's replay file, then plays that file twice, each time in a new process with an empty
# data dir. Both playbacks must end with the car exactly (bit for bit) where the recording left it and with
# the same saved values.
#   LOTWRIGHT  the binary
#   SCRIPTS    console scripts that drive a level, separated by "|"
include(${CMAKE_CURRENT_LIST_DIR}/scratch_dir.cmake)
lw_make_scratch_dir(WORK replay)
set(common --headless --culture en-US --system-language English --clock-url http://127.0.0.1:9/api/json/est/now)

function(lw_line out text prefix)
  string(REGEX MATCH "${prefix}[^\n]*" line "${text}")
  set(${out} "${line}" PARENT_SCOPE)
endfunction()

string(REPLACE "|" ";" scripts "${SCRIPTS}")
set(failures "")
foreach(script ${scripts})
  get_filename_component(name ${script} NAME_WE)
  file(MAKE_DIRECTORY ${WORK}/${name})
  execute_process(COMMAND ${LOTWRIGHT} ${common} --seed 11 --data-dir ${WORK}/${name} --script ${script}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  lw_line(recorded "${out}${err}" "Replay recorded: [0-9]+ steps, ")
  if(NOT rc EQUAL 0 OR recorded STREQUAL "")
    string(APPEND failures "${name}: the recording run ended with ${rc} and wrote no replay\n${out}${err}\n")
    continue()
  endif()
  string(REPLACE "Replay recorded: " "Replay played: " expected "${recorded}")
  set(previous "")
  foreach(round 1 2)
    file(MAKE_DIRECTORY ${WORK}/${name}-play${round})
    execute_process(COMMAND ${LOTWRIGHT} ${common} --data-dir ${WORK}/${name}-play${round}
                            --replay ${WORK}/${name}/last-run.lwreplay
                    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
    lw_line(played "${out}${err}" "Replay played: ")
    lw_line(saved "${out}${err}" "Replay saved values: ")
    if(NOT rc EQUAL 0 OR NOT played STREQUAL expected OR NOT "${out}${err}" MATCHES "the run matches the recording")
      string(APPEND failures "${name}, playback ${round} (exit ${rc}):\n  recorded ${recorded}\n  ${played}\n")
    endif()
    if(saved STREQUAL "")
      string(APPEND failures "${name}, playback ${round}: no saved values reported\n")
    elseif(round EQUAL 2 AND NOT saved STREQUAL previous)
      string(APPEND failures "${name}: the saved values differ between playbacks:\n  ${previous}\n  ${saved}\n")
    endif()
    set(previous "${saved}")
    if(EXISTS ${WORK}/${name}-play${round}/save.db)
      string(APPEND failures "${name}, playback ${round}: the playback wrote a save\n")
    endif()
  endforeach()
  message(STATUS "${name}: ${recorded}; ${previous}")
endforeach()
file(REMOVE_RECURSE ${WORK})
if(NOT failures STREQUAL "")
  message(FATAL_ERROR "${failures}")
endif()
