# SPDX-License-Identifier: GPL-3.0-or-later
# The attract demo plays on a throwaway copy of the saved state: a launch that idles on the main
# menu into the demo, lets its built-in player collect and die, and is brought back by a key,
# leaves the preference file byte for byte as the game last wrote it.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(common --headless --seed ${SEED} --fixed-dt 0.0166666667 --trace-game --prefs ${WORK}/prefs.json)
# A first launch writes the file in the game's own form.
execute_process(COMMAND ${LASERLINE} ${common} --frames 10 RESULT_VARIABLE code OUTPUT_QUIET ERROR_QUIET)
if(NOT code EQUAL 0 OR NOT EXISTS ${WORK}/prefs.json)
  message(FATAL_ERROR "the first launch wrote no preference file (exit ${code})")
endif()
file(READ ${WORK}/prefs.json before HEX)
execute_process(COMMAND ${LASERLINE} ${common} --frames ${FRAMES} --input ${INPUT} --log ${WORK}/log.txt
                RESULT_VARIABLE code OUTPUT_QUIET ERROR_QUIET)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "laserline exited with ${code}")
endif()
include(${CMAKE_CURRENT_LIST_DIR}/StoryInOrder.cmake)
expect_in_order(${WORK}/log.txt "${EXPECT}")
file(READ ${WORK}/prefs.json after HEX)
if(NOT before STREQUAL after)
  file(READ ${WORK}/prefs.json text)
  message(FATAL_ERROR "The demo changed the preference file:\n${text}")
endif()
