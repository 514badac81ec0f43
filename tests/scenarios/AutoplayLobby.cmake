# The autoplay player from a fresh save through the tutorial and level 1 into level 2: the first
# win's machine-gun parts and gems buy the machine gun's next level on the upgrade page, and level 2
# is won with it (the player starts each level knowing nothing of the one before).
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(WRITE ${WORK}/store.json "{}\n")
execute_process(
  COMMAND ${HEXHOLD} --headless --autoplay --autoplay-levels 3 --seed 3 --save-dir ${WORK} --log ${WORK}/game.log
  RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "hexhold --autoplay exited with ${result}\n${err}")
endif()
file(READ ${WORK}/game.log log)
foreach(line "Autoplay: level 1 won" "Tower MachineGun upgraded to level 2" "Autoplay: level 2 won")
  string(FIND "${log}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the autoplay log has no \"${line}\": see ${WORK}/game.log")
  endif()
endforeach()
