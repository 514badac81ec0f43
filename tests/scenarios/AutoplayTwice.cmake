# The autoplay player twice on level 1 from the same save with the same seed: both logs must be the
# same line for line (measured durations left out), and each must end the level with its report.
foreach(run a b)
  file(REMOVE_RECURSE ${WORK}/${run})
  file(MAKE_DIRECTORY ${WORK}/${run})
  file(WRITE ${WORK}/${run}/store.json
       "{\"LEVELS_INFO\": \"{\\\"level\\\": 1, \\\"levels_before_debug\\\": -1}\",
         \"DONT_SHOW_LOBBY_ON_RESTART_INFO\": \"{\\\"dontShowLobby\\\": true}\"}\n")
  execute_process(
    COMMAND ${HEXHOLD} --headless --autoplay --seed 7 --save-dir ${WORK}/${run} --log ${WORK}/${run}/game.log
    RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE err)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "hexhold --autoplay exited with ${result}\n${err}")
  endif()
  file(STRINGS ${WORK}/${run}/game.log lines_${run})
  list(TRANSFORM lines_${run} REPLACE "time: [0-9.e-]+ seconds" "time: <t> seconds")
endforeach()
if(NOT "${lines_a}" STREQUAL "${lines_b}")
  message(FATAL_ERROR "the same seed gave two different autoplay logs: see ${WORK}/a/game.log and ${WORK}/b/game.log")
endif()
if(NOT "${lines_a}" MATCHES "Autoplay: level 1 (won|lost) in")
  message(FATAL_ERROR "the autoplay log has no level report: see ${WORK}/a/game.log")
endif()
