# SPDX-License-Identifier: GPL-3.0-or-later
# A headless run in real time is held to the frame rate: FRAMES frames take at
# least FRAMES / 60 seconds, not the few milliseconds of a spinning loop. Only a
# lower bound is checked (whole seconds), which no slow machine can miss.
string(TIMESTAMP start "%s")
execute_process(COMMAND ${LASERLINE} --headless --frames ${FRAMES} --prefs ${WORK}/pacing-prefs.json
                RESULT_VARIABLE code OUTPUT_VARIABLE out)
string(TIMESTAMP stop "%s")
if(NOT code EQUAL 0)
  message(FATAL_ERROR "laserline exited with ${code}:\n${out}")
endif()
math(EXPR seconds "${stop} - ${start}")
math(EXPR least "${FRAMES} / 60 - 1")
if(seconds LESS least)
  message(FATAL_ERROR "${FRAMES} frames took under ${least} s: the run was not paced\n${out}")
endif()
