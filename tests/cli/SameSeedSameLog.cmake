# Runs the game twice headless with the same seed and frame time; the logs must match.
file(MAKE_DIRECTORY ${WORK})
foreach(run a b)
  file(REMOVE ${WORK}/prefs-${run}.json)
  execute_process(
    COMMAND ${LASERLINE} --headless --frames 120 --seed 42 --fixed-dt 0.0166666667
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
string(LENGTH "${log_a}" size)
if(size EQUAL 0)
  message(FATAL_ERROR "The log is empty")
endif()
