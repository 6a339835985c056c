# Included from tests/CMakeLists.txt: the app's unit tests link the app library, and the binary's
# command line and console messages are checked through tests/run_cli.cmake.
if(TARGET lw_unit_tests AND TARGET lw_app)
  target_link_libraries(lw_unit_tests PRIVATE lw_app)
endif()

if(TARGET lotwright)
  set(LW_SCENARIO_DIR ${CMAKE_CURRENT_SOURCE_DIR}/scenarios)
  # lw_cli_test(NAME EXIT REGEX [MERGED] [INPUT file] ARGS arg... [THEN arg...])
  # Each test runs in a fresh folder of its own under the system temporary directory, written @WORK@ in
  # the arguments (removed afterwards). THEN runs the binary a second time in the same folder. MERGED:
  # standard output and standard error go into one pipe, as with "2>&1 | less", and the regex sees them
  # in the order they came.
  function(lw_cli_test name exit regex)
    cmake_parse_arguments(T "MERGED" "INPUT" "ARGS;THEN" ${ARGN})
    string(REPLACE ";" "|" args "${T_ARGS}")
    set(extra)
    if(T_MERGED)
      list(APPEND extra -DMERGED=1)
    endif()
    if(T_THEN)
      string(REPLACE ";" "|" then "${T_THEN}")
      list(APPEND extra "-DTHEN=${then}")
    endif()
    if(T_INPUT)
      list(APPEND extra -DINPUT=${T_INPUT})
    endif()
    add_test(NAME cli.${name}
             COMMAND ${CMAKE_COMMAND} -DLOTWRIGHT=$<TARGET_FILE:lotwright> "-DARGS=${args}"
                     -DEXPECT_EXIT=${exit} "-DEXPECT_OUTPUT=${regex}" ${extra}
                     -P ${CMAKE_CURRENT_SOURCE_DIR}/run_cli.cmake)
    set_tests_properties(cli.${name} PROPERTIES LABELS cli)
  endfunction()

  # The world clock points at a closed local port: no test asks a service outside this machine.
  set(noclock --clock-url http://127.0.0.1:9/api/json/est/now)
  set(run --headless --data-dir @WORK@ --seed 1 --culture en-US --system-language English ${noclock})

  # Console messages: the script's name as given, the line, what was expected and what was found.
  lw_cli_test(console_fail_message 1
              "console_fail_expect\\.lws:5: expected pref int \"ConsoleProbe\" 6, found int 5\n"
              ARGS ${run} --script ${LW_SCENARIO_DIR}/console_fail_expect.lws)
  lw_cli_test(console_fail_text_message 1
              "console_fail_text\\.lws:3: expected text \"78,300\", found \"78,200\"\n"
              ARGS ${run} --script ${CMAKE_CURRENT_SOURCE_DIR}/data/console_fail_text.lws)
  lw_cli_test(console_bad_line_message 2 "console_bad_line\\.lws:4: unknown command \"jump\""
              ARGS ${run} --script ${LW_SCENARIO_DIR}/console_bad_line.lws)
  lw_cli_test(console_bad_path_message 2 "console_bad_path\\.lws:3: no object at \"no such/button\""
              ARGS ${run} --script ${LW_SCENARIO_DIR}/console_bad_path.lws)
  lw_cli_test(console_stdin_message 1 "stdin:2: expected scene 3, found 0"
              INPUT ${CMAKE_CURRENT_SOURCE_DIR}/data/console_stdin.lws ARGS ${run} --script -)
  lw_cli_test(console_screenshot_headless 2 "screenshot needs a window"
              ARGS ${run} --script ${LW_SCENARIO_DIR}/console_screenshot.lws)
  # Saved data outlives the run: a second run with the same data dir reads what the first one wrote.
  lw_cli_test(console_prefs_persist 0 ""
              ARGS ${run} --script ${CMAKE_CURRENT_SOURCE_DIR}/data/console_prefs_write.lws
              THEN ${run} --script ${CMAKE_CURRENT_SOURCE_DIR}/data/console_prefs_read.lws)
  # A chest's wait survives a restart: the second run goes on from the opening time the first one saved.
  lw_cli_test(rewards_chest_restart 0 ""
              ARGS ${run} --script ${CMAKE_CURRENT_SOURCE_DIR}/data/rewards_chest_open.lws
              THEN ${run} --script ${CMAKE_CURRENT_SOURCE_DIR}/data/rewards_chest_restart.lws)
  # A colour saved in one run of the game is on the car at the next run's main menu and in its levels.
  lw_cli_test(paint_save_restore 0 ""
              ARGS ${run} --script ${CMAKE_CURRENT_SOURCE_DIR}/data/paint_save.lws
              THEN ${run} --script ${CMAKE_CURRENT_SOURCE_DIR}/data/paint_restore.lws)

  # The demo of the play command narrates one line per step, in order among the log lines also when both
  # go into one pipe; a line repeated at once shows once with its count.
  lw_cli_test(demo_narrated_in_order 0
              "Splash screen: LOTWRIGHT\n(.*\n)?Main menu: money 78,200, gold 3,400\n(.*\n)?Mode selection: PARKING MODE, LEVELS: 1/60\n(.*\n)?Level selection, BEGINNER MODE: LEVEL 1 open, reward [$]1,000\n(.*\n)?Analytics: named ParkingLevel1_entered\n(.*\n)?Level 1: parked 0/1, crashes 0/3[^\n]*\n(.*\n)?You should park better!\n… ×[0-9]+\n(.*\n)?Analytics: progression complete Level1\n(.*\n)?Level 1 completed: parked 1/1, reward 1,000, money 79,200\n(.*\n)?Back in the menu: money 79,200, LEVEL 2 open\nDemo finished.\n$"
              MERGED ARGS ${run} --script ${PROJECT_SOURCE_DIR}/content/demo/demo.lws)

  # The command line.
  lw_cli_test(version 0 "^lotwright [0-9]+\\.[0-9]+\\.[0-9]+" ARGS --version)
  lw_cli_test(help 0 "--headless.*--script.*--data-dir" ARGS --help)
  lw_cli_test(bad_option 2 "--bogus" ARGS --bogus)
  lw_cli_test(bad_screen 2 "--screen 1920: not a size" ARGS --headless --screen 1920)
  lw_cli_test(bad_scene 2 "--scene 9: the game has [0-9]+ scenes" ARGS ${run} --scene 9 --frames 1)
  lw_cli_test(missing_script 2 "--script [^\n]*nowhere\\.lws: cannot read the file"
              ARGS ${run} --script ${LW_SCENARIO_DIR}/nowhere.lws)
  lw_cli_test(screenshot_option_headless 2 "screenshot needs a window" ARGS ${run} --frames 1 --screenshot s.png)
  lw_cli_test(frames_without_script 0 "" ARGS ${run} --frames 3)
  # The start-up timeline: its steps in order, up to the first frame of the menu (the splash goes by).
  lw_cli_test(startup_timeline 0
              "Start-up: [0-9.]+ ms \\(\\+[0-9.]+\\) save opened.*scene 0 built.*first interactive frame \\(scene 1\\).*Start-up: interactive after [0-9.]+ ms"
              MERGED ARGS ${run} --frames 10 --startup-timeline)
  lw_cli_test(unwritable_log_file 2 "--log-file /nonexistent/dir/log.txt: cannot open"
              ARGS ${run} --frames 1 --log-file /nonexistent/dir/log.txt)
endif()

# Replays: recorded runs (through the menu, with crashes, a time-up, a fun level) play back bit for bit in
# fresh processes; a file that is no replay is refused with its reason and the game starts as usual.
if(TARGET lotwright)
  add_test(NAME cli.replay_determinism
           COMMAND ${CMAKE_COMMAND} -DLOTWRIGHT=$<TARGET_FILE:lotwright>
                   "-DSCRIPTS=${LW_SCENARIO_DIR}/menu_level_loop.lws|${LW_SCENARIO_DIR}/parking_crashes.lws|${LW_SCENARIO_DIR}/parking_time_up.lws|${CMAKE_CURRENT_SOURCE_DIR}/data/replay_fun_level1.lws"
                   -P ${CMAKE_CURRENT_SOURCE_DIR}/replay_determinism.cmake)
  set_tests_properties(cli.replay_determinism PROPERTIES LABELS cli)
  lw_cli_test(replay_refused_foreign 0 "--replay .*console_stdin\\.lws: refused: not a replay file"
              ARGS ${run} --frames 3 --replay ${CMAKE_CURRENT_SOURCE_DIR}/data/console_stdin.lws)
  # Watching in the game: a level's demonstration played from the game-over screen, demonstrations and
  # ghost files that cannot be used.
  add_test(NAME cli.replay_watch_files
           COMMAND ${CMAKE_COMMAND} -DLOTWRIGHT=$<TARGET_FILE:lotwright> -DCONTENT=${CMAKE_SOURCE_DIR}/content
                   -DRECORD=${LW_SCENARIO_DIR}/parking_level1_drive.lws
                   -DRECORD_FUN=${CMAKE_CURRENT_SOURCE_DIR}/data/replay_fun_level1.lws -DDATA=${CMAKE_CURRENT_SOURCE_DIR}/data
                   -P ${CMAKE_CURRENT_SOURCE_DIR}/replay_watch_files.cmake)
  set_tests_properties(cli.replay_watch_files PROPERTIES LABELS cli)
  lw_cli_test(replay_refused_missing 0 "--replay .*none\\.lwreplay: refused: cannot read the file"
              ARGS ${run} --frames 3 --replay @WORK@/none.lwreplay)
endif()
