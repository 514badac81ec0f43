# determinism.<name>: the play script through the headless game twice, each run from a fresh copy
# of its prepared save and with the options of its "# args:" line (so the same seed, or the game's
# fixed one when it names none); the two logs must agree line for line. Variables as for
# RunScenario.cmake, WORK holding both runs.
set(runs ${WORK})
set(SKIP_EXPECTED ON)  # scenario.<name> compares the expected log
foreach(run first second)
  set(WORK ${runs}/${run})
  include(${CMAKE_CURRENT_LIST_DIR}/RunScenario.cmake)
endforeach()

read_comparable_log(first ${runs}/first/game.log)
read_comparable_log(second ${runs}/second/game.log)
if(NOT "${first}" STREQUAL "${second}")
  list(LENGTH first count)
  list(LENGTH second secondCount)
  if(secondCount LESS count)
    set(count ${secondCount})
  endif()
  set(line 0)
  while(line LESS count)
    list(GET first ${line} a)
    list(GET second ${line} b)
    if(NOT a STREQUAL b)
      break()
    endif()
    math(EXPR line "${line} + 1")
  endwhile()
  math(EXPR shown "${line} + 1")
  if(line LESS count)
    message(FATAL_ERROR "two runs of ${SCRIPT} differ at log line ${shown}:\n  first:  ${a}\n  second: ${b}")
  endif()
  message(FATAL_ERROR "two runs of ${SCRIPT} differ: one log ends at line ${line}, the other goes on")
endif()
