# SPDX-License-Identifier: GPL-3.0-or-later
# Plays one scenario of the real game headless: seeded, fixed frame time, an input script
# (INPUT) and extra flags (EXTRA, a ;-list), with the game traced. Every EXPECT pattern must
# appear in the log in the order given; no REJECT pattern may appear. Each frame takes DT
# seconds (1/60 unless given). PREFS is a preference
# file the run starts from (else a fresh one). With THEN_FRAMES the game is launched a second
# time on the preferences the first run left, with THEN_INPUT, THEN_EXTRA, THEN_EXPECT and
# THEN_REJECT.
if(NOT DT)
  set(DT 0.0166666667)
endif()
file(MAKE_DIRECTORY ${WORK})
file(REMOVE ${WORK}/prefs.json)
if(PREFS)
  configure_file(${PREFS} ${WORK}/prefs.json COPYONLY)
endif()

function(play frames input extra logfile)
  set(input_args)
  if(input)
    set(input_args --input ${input})
  endif()
  execute_process(
    COMMAND ${LASERLINE} --headless --frames ${frames} --seed ${SEED} --fixed-dt ${DT} --trace-game
            ${input_args} ${extra} --prefs ${WORK}/prefs.json --log ${logfile}
    RESULT_VARIABLE code OUTPUT_QUIET ERROR_QUIET)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "laserline exited with ${code}")
  endif()
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/StoryInOrder.cmake)

play(${FRAMES} "${INPUT}" "${EXTRA}" ${WORK}/log.txt)
expect_in_order(${WORK}/log.txt "${EXPECT}")
file(READ ${WORK}/log.txt log)
foreach(pattern IN LISTS REJECT)
  if(log MATCHES "${pattern}")
    message(FATAL_ERROR "The story holds \"${pattern}\", which it must not. The log:\n${log}")
  endif()
endforeach()
if(THEN_FRAMES)
  play(${THEN_FRAMES} "${THEN_INPUT}" "${THEN_EXTRA}" ${WORK}/log-relaunched.txt)
  expect_in_order(${WORK}/log-relaunched.txt "${THEN_EXPECT}")
  file(READ ${WORK}/log-relaunched.txt relaunched)
  foreach(pattern IN LISTS THEN_REJECT)
    if(relaunched MATCHES "${pattern}")
      message(FATAL_ERROR "The relaunched story holds \"${pattern}\", which it must not. The log:\n${relaunched}")
    endif()
  endforeach()
endif()
