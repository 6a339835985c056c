cmake_minimum_required(VERSION 3.20)
# The autopilot drives the real car through levels, each run in a fresh headless process with an empty data
# dir. Every run must end with the level done ("Autopilot: <level> with <car>: parked ..."): all areas
# parked, no crash (no knock in fun mode) and, on a timed level, a fifth of the time or more left. A failing
# run is reported with the autopilot's verdict, which names the area and where the car was.
#   LOTWRIGHT  the binary
#   LEVELS     levels separated by "|" (parking-N, fun-N)
#   CARS       car indices separated by "|"
include(${CMAKE_CURRENT_LIST_DIR}/scratch_dir.cmake)
lw_make_scratch_dir(WORK autopilot)
string(REPLACE "|" ";" levels "${LEVELS}")
string(REPLACE "|" ";" cars "${CARS}")
set(failures "")
foreach(level ${levels})
  foreach(car ${cars})
    set(dir ${WORK}/${level}-${car})
    file(MAKE_DIRECTORY ${dir})
    execute_process(COMMAND ${LOTWRIGHT} --headless --seed 1 --culture en-US --system-language English --offline
                            --data-dir ${dir} --autopilot ${level} --autopilot-car ${car}
                    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 180)
    string(REGEX MATCH "Autopilot: [^\n]*" verdict "${out}${err}")
    if(rc EQUAL 0 AND verdict MATCHES "^Autopilot: ${level} with [A-Za-z0-9]+: parked ")
      message(STATUS "${verdict}")
    elseif(verdict STREQUAL "")
      string(REGEX MATCH "[^\n]*\n[^\n]*\n[^\n]*\n?$" tail "${out}${err}")
      string(APPEND failures "${level}, car ${car}: exit ${rc} without a verdict; the log ends:\n${tail}\n")
    else()
      string(APPEND failures "${verdict}\n")
    endif()
  endforeach()
endforeach()
file(REMOVE_RECURSE ${WORK})
if(NOT failures STREQUAL "")
  message(FATAL_ERROR "${failures}")
endif()
