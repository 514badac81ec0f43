# window.<name>: the play script in a window (as every windowed scenario runs), then a part of its
# screenshot compared with the reference image kept beside the scripts. Variables as for
# RunScenario.cmake, plus SCREENCOMPARE (the comparing tool's executable), REFERENCE (the image)
# and REGION (the part of the 1080×1920 screen: x, y from the top-left, width, height). With
# -DUPDATE=ON the screenshot's part becomes the new reference.
include(${CMAKE_CURRENT_LIST_DIR}/RunScenario.cmake)
if(NO_DISPLAY)
  return()
endif()
separate_arguments(region UNIX_COMMAND "${REGION}")
set(update "")
if(UPDATE)
  set(update --update)
endif()
execute_process(
  COMMAND ${SCREENCOMPARE} ${WORK}/screen.png ${REFERENCE} ${region} ${update}
  RESULT_VARIABLE result
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err)
message(STATUS "${out}")
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the screen does not look as its reference:\n${err}")
endif()
