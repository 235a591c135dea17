# Plays one scenario of the real game headless: seeded, fixed frame time, an input script
# (INPUT) and extra flags (EXTRA, a ;-list), with the game traced. Every EXPECT pattern must
# appear in the log in the order given; no REJECT pattern may appear.
file(MAKE_DIRECTORY ${WORK})
file(REMOVE ${WORK}/prefs.json)
set(input_args)
if(INPUT)
  set(input_args --input ${INPUT})
endif()
execute_process(
  COMMAND ${LASERLINE} --headless --frames ${FRAMES} --seed ${SEED} --fixed-dt 0.0166666667 --trace-game
          ${input_args} ${EXTRA} --prefs ${WORK}/prefs.json --log ${WORK}/log.txt
  RESULT_VARIABLE code OUTPUT_QUIET ERROR_QUIET)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "laserline exited with ${code}")
endif()
file(READ ${WORK}/log.txt log)
set(rest "${log}")
foreach(pattern IN LISTS EXPECT)
  string(REGEX MATCH "${pattern}" found "${rest}")
  if(NOT found)
    message(FATAL_ERROR "The story lacks \"${pattern}\" (in this order). The log:\n${log}")
  endif()
  string(FIND "${rest}" "${found}" at)
  string(LENGTH "${found}" length)
  math(EXPR after "${at} + ${length}")
  string(SUBSTRING "${rest}" ${after} -1 rest)
endforeach()
foreach(pattern IN LISTS REJECT)
  if(log MATCHES "${pattern}")
    message(FATAL_ERROR "The story holds \"${pattern}\", which it must not. The log:\n${log}")
  endif()
endforeach()
