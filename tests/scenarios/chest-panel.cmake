# window.chest-panel: the play script in a window, then the pixel checker on its screenshot against
# the probes of the chest reward panel the game logged. Variables as for RunScenario.cmake, plus
# PIXELCHECK: the checker's executable.
include(${CMAKE_CURRENT_LIST_DIR}/RunScenario.cmake)
if(NO_DISPLAY)
  return()
endif()
execute_process(
  COMMAND ${PIXELCHECK} ${WORK}/screen.png ${WORK}/game.log
          --require RewardTile0 ChestCloseButton/Label
  RESULT_VARIABLE result
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err)
message(STATUS "${out}")
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the screenshot does not show the chest panel the game drew:\n${err}")
endif()
