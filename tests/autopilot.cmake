# The autopilot's content test and the demos' playback test (see autopilot_levels.cmake and
# demo_playback.cmake). The levels run in shards so that ctest spreads them over the cores.
#   LW_AUTOPILOT_ALL_LEVELS  ON: every level with the smallest and the largest car (the default, but in the
#                            sanitiser build, where it would take minutes); OFF: a few levels of each kind
if(LW_SANITIZE)
  option(LW_AUTOPILOT_ALL_LEVELS "The autopilot test plays every level with both test cars" OFF)
else()
  option(LW_AUTOPILOT_ALL_LEVELS "The autopilot test plays every level with both test cars" ON)
endif()
if(NOT TARGET lotwright)
  return()
endif()

# The test cars: the catalogue's smallest and largest car by footprint (their indices in the catalogue).
file(READ ${LW_CONTENT_DIR}/data/cars.json lw_cars_json)
string(JSON lw_car_count LENGTH "${lw_cars_json}" cars)
set(lw_small 0)
set(lw_large 0)
set(lw_small_area 1000000)
set(lw_large_area 0)
math(EXPR lw_last "${lw_car_count} - 1")
foreach(i RANGE ${lw_last})
  string(JSON length GET "${lw_cars_json}" cars ${i} length)
  string(JSON width GET "${lw_cars_json}" cars ${i} width)
  # Footprints in square centimetres, whole numbers for math().
  math(EXPR area "0")
  string(REGEX REPLACE "^([0-9]+)\\.?([0-9]?)([0-9]?).*$" "\\1\\2\\3" l "${length}00")
  string(REGEX REPLACE "^([0-9]+)\\.?([0-9]?)([0-9]?).*$" "\\1\\2\\3" w "${width}00")
  math(EXPR area "${l} * ${w}")
  if(area LESS lw_small_area)
    set(lw_small ${i})
    set(lw_small_area ${area})
  endif()
  if(area GREATER lw_large_area)
    set(lw_large ${i})
    set(lw_large_area ${area})
  endif()
endforeach()

function(lw_level_names out kind first last)
  set(names "")
  foreach(n RANGE ${first} ${last})
    list(APPEND names ${kind}-${n})
  endforeach()
  string(REPLACE ";" "|" names "${names}")
  set(${out} "${names}" PARENT_SCOPE)
endfunction()

if(LW_AUTOPILOT_ALL_LEVELS)
  set(lw_shards "parking 1 10" "parking 11 20" "parking 21 30" "parking 31 40" "parking 41 50" "parking 51 60"
      "fun 1 14" "fun 15 28" "fun 29 42")
else()
  set(lw_shards "parking 1 1" "parking 21 21" "parking 45 45" "parking 56 56" "fun 1 1" "fun 42 42")
endif()
foreach(shard ${lw_shards})
  string(REPLACE " " ";" shard "${shard}")
  list(GET shard 0 kind)
  list(GET shard 1 first)
  list(GET shard 2 last)
  lw_level_names(levels ${kind} ${first} ${last})
  add_test(NAME content.autopilot.${kind}-${first}-${last}
           COMMAND ${CMAKE_COMMAND} -DLOTWRIGHT=$<TARGET_FILE:lotwright> "-DLEVELS=${levels}"
                   "-DCARS=${lw_small}|${lw_large}" -P ${CMAKE_CURRENT_SOURCE_DIR}/autopilot_levels.cmake)
  set_tests_properties(content.autopilot.${kind}-${first}-${last} PROPERTIES LABELS content TIMEOUT 900)
endforeach()

# Every shipped demo, whatever the option says: they are what the players see.
foreach(shard "parking 1 30" "parking 31 60" "fun 1 42")
  string(REPLACE " " ";" shard "${shard}")
  list(GET shard 0 kind)
  list(GET shard 1 first)
  list(GET shard 2 last)
  lw_level_names(names ${kind} ${first} ${last})
  add_test(NAME content.demos.${kind}-${first}-${last}
           COMMAND ${CMAKE_COMMAND} -DLOTWRIGHT=$<TARGET_FILE:lotwright> -DDEMOS=${LW_CONTENT_DIR}/demos
                   "-DNAMES=${names}" -P ${CMAKE_CURRENT_SOURCE_DIR}/demo_playback.cmake)
  set_tests_properties(content.demos.${kind}-${first}-${last} PROPERTIES LABELS content TIMEOUT 900)
endforeach()

# The autopilot's command line: a level or car it cannot play is refused before anything starts, and a run
# cut short ends with a failing verdict that says how far it got.
set(lw_run --headless --data-dir @WORK@ --seed 1 --culture en-US --system-language English --offline)
lw_cli_test(autopilot_unknown_level 2 "--autopilot parking-61: not a level: parking-1 \\.\\. parking-60 or fun-1 \\.\\. fun-42"
            ARGS ${lw_run} --autopilot parking-61)
lw_cli_test(autopilot_with_replay 2 "--autopilot fun-2: cannot be used with --replay"
            ARGS ${lw_run} --autopilot fun-2 --replay @WORK@/none.lwreplay)
lw_cli_test(autopilot_bad_car 2 "--autopilot-car -1: not a car index \\(0 \\.\\. 63\\)"
            ARGS ${lw_run} --autopilot fun-2 --autopilot-car -1)
lw_cli_test(autopilot_cut_short 1
            "Autopilot: parking-3 with Pipster: the game ended before the level was done, in area 1 of 1; the car at x -?[0-9.]+ z -?[0-9.]+ heading [0-9]+ deg"
            ARGS ${lw_run} --autopilot parking-3 --frames 120)
