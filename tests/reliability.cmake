# The save the player can trust, through the real binary: a read-only save played and kept once writable.
if(TARGET lotwright)
  add_test(NAME save.readonly_save
           COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/save/readonly_save.sh $<TARGET_FILE:lotwright>
                   ${CMAKE_CURRENT_BINARY_DIR}/save-data/readonly)
endif()
