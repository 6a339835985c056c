cmake_minimum_required(VERSION 3.20)
# Files from outside the game in the replay features: a level's demonstration ("watch how" on the game-over
# screen, and in fun mode's pause menu) played from a content folder's demos, a demonstration that cannot
# be played (its button hidden, one log line), and a ghost file that cannot be used (ignored with one log
# line, then replaced by a win).
#   LOTWRIGHT  the binary
#   CONTENT    the game's content folder
#   RECORD     a console script that wins level 1 (its run becomes the demonstration)
#   RECORD_FUN a console script that wins fun level 1
#   DATA       the folder of this test's scripts
include(${CMAKE_CURRENT_LIST_DIR}/scratch_dir.cmake)
lw_make_scratch_dir(WORK watchfiles)
set(common --headless --seed 1 --screen 1920x1080 --ads simulate --culture en-US --system-language English
           --clock-url http://127.0.0.1:9/api/json/est/now)
set(failures "")

# A content folder of the test's own: the game's content and a demos folder.
file(MAKE_DIRECTORY ${WORK}/content/demos)
file(GLOB entries ${CONTENT}/*)
foreach(entry ${entries})
  get_filename_component(name ${entry} NAME)
  if(NOT name STREQUAL "demos")
    file(CREATE_LINK ${entry} ${WORK}/content/${name} SYMBOLIC)
  endif()
endforeach()

# run(NAME SCRIPT EXPECT...): the script on a data dir of its own (kept for the next run of the same name);
# the run must end with 0 and its output hold each EXPECT.
function(run name script)
  file(MAKE_DIRECTORY ${WORK}/${name})
  execute_process(COMMAND ${CMAKE_COMMAND} -E env LOTWRIGHT_CONTENT=${WORK}/content
                          ${LOTWRIGHT} ${common} --data-dir ${WORK}/${name} --script ${script}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 180)
  set(bad "")
  if(NOT rc EQUAL 0)
    set(bad "exit ${rc}")
  endif()
  foreach(want ${ARGN})
    string(FIND "${out}${err}" "${want}" at)
    if(at EQUAL -1)
      set(bad "${bad}; no \"${want}\"")
    endif()
  endforeach()
  if(NOT bad STREQUAL "")
    set(failures "${failures}${name} (${script}): ${bad}\n${out}${err}\n" PARENT_SCOPE)
  endif()
endfunction()

# The demonstration: a recorded win of level 1.
run(record ${RECORD} "Replay recorded: ")
file(COPY_FILE ${WORK}/record/last-run.lwreplay ${WORK}/content/demos/parking-1.lwreplay)
run(watch_how ${DATA}/watch_how_game_over.lws "Replay watch ended")
if(EXISTS ${WORK}/watch_how/ghost-parking-1.lwghost)
  string(APPEND failures "watch_how: watching the demonstration kept a ghost\n")
endif()

# Fun mode's demonstration, from the pause menu (the mode has no game-over screen).
run(record_fun ${RECORD_FUN} "Replay recorded: ")
file(COPY_FILE ${WORK}/record_fun/last-run.lwreplay ${WORK}/content/demos/fun-1.lwreplay)
run(watch_how_fun ${DATA}/watch_how_fun_pause.lws "Replay watch ended")

# Demonstrations that cannot be played: a replay of a format this game does not know, a file of something
# else under the name, and no file at all.
file(WRITE ${WORK}/content/demos/parking-1.lwreplay "LWREPLAY of a later game")
run(refused_version ${DATA}/watch_how_refused.lws
    "Demonstration refused: ${WORK}/content/demos/parking-1.lwreplay: made by a newer version of the game")
file(WRITE ${WORK}/content/demos/parking-1.lwreplay "# a script, not a replay\n")
run(refused_foreign ${DATA}/watch_how_refused.lws
    "Demonstration refused: ${WORK}/content/demos/parking-1.lwreplay: not a replay file")
file(REMOVE ${WORK}/content/demos/parking-1.lwreplay)
run(missing ${DATA}/watch_how_refused.lws)

# A ghost file that cannot be used (the unit tests go through damaged and foreign ones in detail).
file(MAKE_DIRECTORY ${WORK}/ghost_junk)
file(WRITE ${WORK}/ghost_junk/ghost-parking-1.lwghost "no ghost in here")
run(ghost_junk ${DATA}/ghost_file_ignored.lws
    "Ghost ignored: ${WORK}/ghost_junk/ghost-parking-1.lwghost: not a ghost file")

file(REMOVE_RECURSE ${WORK})
if(NOT failures STREQUAL "")
  message(FATAL_ERROR "${failures}")
endif()
