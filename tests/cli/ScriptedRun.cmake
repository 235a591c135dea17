# Runs the game headless on an input script: it must play the script to the end,
# report the unreadable line by its number, and give the same log twice.
file(MAKE_DIRECTORY ${WORK})
foreach(run a b)
  file(REMOVE ${WORK}/prefs-${run}.json)
  execute_process(
    COMMAND ${LASERLINE} --headless --frames 90 --seed 5 --fixed-dt 0.0166666667 --input ${SCRIPT}
            --prefs ${WORK}/prefs-${run}.json --log ${WORK}/log-${run}.txt
    RESULT_VARIABLE code OUTPUT_QUIET)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "laserline run ${run} exited with ${code}")
  endif()
  file(READ ${WORK}/log-${run}.txt text)
  string(REGEX REPLACE "prefs-[ab]\\.json" "prefs.json" text "${text}")
  set(log_${run} "${text}")
endforeach()
if(NOT log_a MATCHES "line 7: unknown key \"Spcae\"")
  message(FATAL_ERROR "The bad script line was not reported with its number:\n${log_a}")
endif()
if(NOT log_a MATCHES "stopped after 90 frames")
  message(FATAL_ERROR "The run did not play to its end:\n${log_a}")
endif()
if(NOT log_a STREQUAL log_b)
  message(FATAL_ERROR "The same script gave two different logs:\n--- a\n${log_a}\n--- b\n${log_b}")
endif()
