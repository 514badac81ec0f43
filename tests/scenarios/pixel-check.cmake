# A windowed scenario whose screenshot is checked by the pixel checker against the probes the game
# logged. Variables as for RunScenario.cmake, plus PIXELCHECK: the checker's executable; REQUIRE:
# the probes that must be among them (separated by commas); WHAT: what the screen shows, for the failure.
include(${CMAKE_CURRENT_LIST_DIR}/RunScenario.cmake)
if(NO_DISPLAY)
  return()
endif()
string(REPLACE "," ";" required "${REQUIRE}")
execute_process(
  COMMAND ${PIXELCHECK} ${WORK}/screen.png ${WORK}/game.log --require ${required}
  RESULT_VARIABLE result
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err)
message(STATUS "${out}")
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the screenshot does not show ${WHAT} the game drew:\n${err}")
endif()
