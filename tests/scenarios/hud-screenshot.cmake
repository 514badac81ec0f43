# window.hud: the play script in a window (as every windowed scenario runs), then the pixel
# checker on its screenshot against the probes of the HUD the game logged. Variables as for
# RunScenario.cmake, plus PIXELCHECK: the checker's executable.
include(${CMAKE_CURRENT_LIST_DIR}/RunScenario.cmake)
if(NO_DISPLAY)
  return()
endif()
execute_process(
  COMMAND ${PIXELCHECK} ${WORK}/screen.png ${WORK}/game.log
          --require TowerSlot0 TowerSlot0/Icon TowerSlot1 TowerSlot1/Lock TowerSlot1/LevelToUnlockText
                    CoinCounter/Text PauseButton PauseButton/Bar
  RESULT_VARIABLE result
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err)
message(STATUS "${out}")
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the screenshot does not show the HUD the game drew:\n${err}")
endif()
