# The save the player can trust, through the real binary: a read-only save played and kept once writable.
if(TARGET lotwright)
  add_test(NAME save.readonly_save
           COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/save/readonly_save.sh $<TARGET_FILE:lotwright>
                   ${CMAKE_CURRENT_BINARY_DIR}/save-data/readonly)
  set_tests_properties(save.readonly_save PROPERTIES SKIP_RETURN_CODE 77)
endif()

# The kill test: 200 random kills of the headless game while it writes saved data every frame. Longer runs:
#   build/<preset>/tests/lw_kill_test build/<preset>/app/lotwright /tmp/kills 1200 SEED
add_executable(lw_kill_test ${CMAKE_CURRENT_SOURCE_DIR}/kill/kill_test.cpp)
target_link_libraries(lw_kill_test PRIVATE SQLite::SQLite3)
# Under the sanitisers the game starts four times slower; the durability is the same, so fewer kills.
if(LW_SANITIZE)
  set(LW_KILLS 40)
else()
  set(LW_KILLS 200)
endif()
if(TARGET lotwright)
  add_test(NAME kill.random_kills
           COMMAND lw_kill_test $<TARGET_FILE:lotwright> ${CMAKE_CURRENT_BINARY_DIR}/kill-data ${LW_KILLS} 1)
endif()
