# Links the player (COMMAND: em++ and its arguments, joined by |) and passes on
# what the link says, but for ASYNCIFY's notes that a name of never_pause.txt is
# not in the program or matches nothing: expected, as the link inlines many of
# the maker's small functions and drops those the page does not use.
#   cmake -DCOMMAND="em++|-O2|..." -P link_player.cmake
string(REPLACE "|" ";" command "${COMMAND}")
execute_process(COMMAND ${command} RESULT_VARIABLE failed OUTPUT_VARIABLE said ERROR_VARIABLE complained)
string(REGEX REPLACE "warning: Asyncify removelist contained a non-[^\n]*\n" "" complained "${complained}")
if(NOT said STREQUAL "" OR NOT complained STREQUAL "")
  message("${said}${complained}")
endif()
if(failed)
  message(FATAL_ERROR "linking the player failed")
endif()
