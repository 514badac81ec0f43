# Runs one play script through the headless game (or, with -DWINDOWED=ON, in a window ending in a
# screenshot) and compares its log with the expected one.
#   <name>.script          the script (its first line may be "# args: …" with extra command-line options)
#   <name>.store.json      optional: the prepared save, copied to the save directory first
#   <name>.expected.log    optional: the whole expected log, compared line by line
#   A windowed run without a display is skipped, as the other window checks are: it says so (the
#   tests' SKIP_REGULAR_EXPRESSION) and sets NO_DISPLAY for the scripts that include this one.
#   With -DSKIP_EXPECTED=ON the expected log is not compared (a script that compares runs instead).

# The log's lines as two runs compare them: measured durations and the device clock's date (a
# chest's unlock time) differ from run to run, so they are compared without their figures.
function(read_comparable_log var path)
  file(STRINGS ${path} lines)
  list(TRANSFORM lines REPLACE "time: [0-9.e-]+ seconds" "time: <t> seconds")
  list(TRANSFORM lines REPLACE "\"UnlockTime\":\"[^\"]*\"" "\"UnlockTime\":<t>")
  set(${var} "${lines}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${WORK})
set(NO_DISPLAY FALSE)
if(WINDOWED AND "$ENV{DISPLAY}" STREQUAL "" AND "$ENV{WAYLAND_DISPLAY}" STREQUAL "")
  set(NO_DISPLAY TRUE)
  message(STATUS "skipped: no display (scripts/test starts Xvfb)")
  return()
endif()
file(MAKE_DIRECTORY ${WORK}/save)
get_filename_component(dir ${SCRIPT} DIRECTORY)
get_filename_component(name ${SCRIPT} NAME_WE)

if(EXISTS ${dir}/${name}.store.json)
  configure_file(${dir}/${name}.store.json ${WORK}/save/store.json COPYONLY)
endif()

file(STRINGS ${SCRIPT} first LIMIT_COUNT 1)
set(extra "")
if(first MATCHES "^# args: (.*)$")
  separate_arguments(extra UNIX_COMMAND "${CMAKE_MATCH_1}")
endif()

if(WINDOWED)
  set(mode --screenshot ${WORK}/screen.png)
else()
  set(mode --headless)
endif()
execute_process(
  COMMAND ${HEXHOLD} ${mode} --no-ads --script ${SCRIPT} --save-dir ${WORK}/save --log ${WORK}/game.log ${extra}
  RESULT_VARIABLE result
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "hexhold exited with ${result}\n${err}")
endif()

if(WINDOWED AND NOT EXISTS ${WORK}/screen.png)
  message(FATAL_ERROR "the windowed run wrote no screenshot")
endif()

if(NOT SKIP_EXPECTED AND EXISTS ${dir}/${name}.expected.log)
  read_comparable_log(expected ${dir}/${name}.expected.log)
  read_comparable_log(actual ${WORK}/game.log)
  if(NOT "${expected}" STREQUAL "${actual}")
    string(REPLACE ";" "\n" a "${actual}")
    message(FATAL_ERROR "the log differs from ${name}.expected.log; it was:\n${a}")
  endif()
endif()
