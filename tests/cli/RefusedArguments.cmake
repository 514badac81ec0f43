# Runs the game with wrong arguments and play scripts that cannot run: each is refused before the
# game starts, with a message naming what is wrong and exit code 2 (a wrong number once meant "no
# limit" or a run that never ends). Then the exit codes a script may ask for.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/save ${WORK}/a-directory)

set(scripts
    "wait nan|\"nan\" is not a finite number"
    "wait inf|\"inf\" is not a finite number"
    "wait -1|\"-1\" seconds is out of range"
    "wait 1e9|\"1e9\" seconds is out of range"
    "until \"Game successfully Inited\" nan|\"nan\" is not a finite number"
    "drag 10 10 20 20 inf|\"inf\" is not a finite number"
    "tap nan 10|\"nan\" is not a finite number"
    "quit 256|\"256\" is not an exit code"
    "quit -1|\"-1\" is not an exit code"
    "quit 1e10|\"1e10\" is not an exit code"
    "quit nan|\"nan\" is not an exit code"
    "quit 2.7|\"2.7\" is not an exit code")
set(i 0)
foreach(entry ${scripts})
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 line)
  list(GET parts 1 message)
  file(WRITE ${WORK}/case${i}.script "${line}\n")
  list(APPEND cases "--script ${WORK}/case${i}.script|${message}")
  math(EXPR i "${i} + 1")
endforeach()

list(APPEND cases
     "--frames -5|bad value \"-5\" for --frames"
     "--frames 2.5|bad value \"2.5\" for --frames"
     "--frames 99999999999|bad value \"99999999999\" for --frames"
     "--dt nan|bad value \"nan\" for --dt"
     "--dt inf|bad value \"inf\" for --dt"
     "--dt 0|bad value \"0\" for --dt"
     "--seed -1|bad value \"-1\" for --seed"
     "--seed 1e3|bad value \"1e3\" for --seed"
     "--window 540|bad value \"540\" for --window"
     "--window 0x960|bad value \"0x960\" for --window"
     "--script ${WORK}/a-directory|a file, not a directory"
     "--log ${WORK}/a-directory|a file, not a directory"
     "--assets ${WORK}/no-such-folder|a folder of assets"
     "--frames|--frames needs a value")

foreach(entry ${cases})
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 arguments)
  list(GET parts 1 message)
  separate_arguments(parts UNIX_COMMAND "${arguments}")
  execute_process(COMMAND ${HEXHOLD} --headless --save-dir ${WORK}/save ${parts}
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
  if(NOT result EQUAL 2)
    message(SEND_ERROR "hexhold ${parts}: exited with ${result}, not 2\n${err}")
  endif()
  string(FIND "${err}" "${message}" at)
  if(at EQUAL -1)
    message(SEND_ERROR "hexhold ${parts}: no message \"${message}\" in:\n${err}")
  endif()
endforeach()

# The codes a script may give are its own: 0 to 255, exactly.
foreach(code 0 3 255)
  file(WRITE ${WORK}/quit.script "quit ${code}\n")
  execute_process(COMMAND ${HEXHOLD} --headless --save-dir ${WORK}/save --script ${WORK}/quit.script
                  RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE err TIMEOUT 120)
  if(NOT result EQUAL code)
    message(SEND_ERROR "quit ${code}: exited with ${result}\n${err}")
  endif()
endforeach()
