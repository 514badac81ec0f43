# The do-nothing player started while level 1 is already under way (a script's later line): it
# plays and reports that level and stops on its lose panel, rather than sitting it out and then
# playing the level a second time.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(WRITE ${WORK}/store.json
     "{\"LEVELS_INFO\": \"{\\\"level\\\": 1, \\\"levels_before_debug\\\": -1}\",
       \"DONT_SHOW_LOBBY_ON_RESTART_INFO\": \"{\\\"dontShowLobby\\\": true}\"}\n")
file(WRITE ${WORK}/play.script "until \"Wave 0 started\" 40\nautoplay idle 1\n")
execute_process(
  COMMAND ${HEXHOLD} --headless --no-ads --seed 1 --script ${WORK}/play.script --save-dir ${WORK}
          --log ${WORK}/game.log
  RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "hexhold exited with ${result}\n${err}")
endif()
file(STRINGS ${WORK}/game.log joins REGEX "Autoplay: joins level 1 under way")
file(STRINGS ${WORK}/game.log reports REGEX "Autoplay: level 1 lost in")
file(STRINGS ${WORK}/game.log panels REGEX "Lose panel shown: Stage 1")
list(LENGTH joins joined)
list(LENGTH reports reported)
list(LENGTH panels lost)
if(NOT joined EQUAL 1 OR NOT reported EQUAL 1 OR NOT lost EQUAL 1)
  message(FATAL_ERROR "expected one join, one report and one lose panel, found ${joined}, ${reported} and "
                      "${lost}: see ${WORK}/game.log")
endif()
