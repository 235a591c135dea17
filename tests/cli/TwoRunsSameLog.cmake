# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the game twice headless with the same seed, frame time and extra flags
# (EXTRA, a ;-list); the two logs must match, and must hold every EXPECT pattern.
file(MAKE_DIRECTORY ${WORK})
foreach(run a b)
  file(REMOVE ${WORK}/prefs-${run}.json)
  execute_process(
    COMMAND ${LASERLINE} --headless --frames ${FRAMES} --seed 42 --fixed-dt 0.0166666667 ${EXTRA}
            --prefs ${WORK}/prefs-${run}.json --log ${WORK}/log-${run}.txt
    RESULT_VARIABLE code OUTPUT_QUIET)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "laserline run ${run} exited with ${code}")
  endif()
  file(READ ${WORK}/log-${run}.txt text)
  # The preference path differs between the runs by design.
  string(REGEX REPLACE "prefs-[ab]\\.json" "prefs.json" text "${text}")
  set(log_${run} "${text}")
endforeach()
if(NOT log_a STREQUAL log_b)
  message(FATAL_ERROR "The same seed gave two different logs:\n--- a\n${log_a}\n--- b\n${log_b}")
endif()
foreach(pattern IN LISTS EXPECT "stopped after ${FRAMES} frames")
  if(NOT log_a MATCHES "${pattern}")
    message(FATAL_ERROR "The log lacks \"${pattern}\":\n${log_a}")
  endif()
endforeach()
