# SPDX-License-Identifier: GPL-3.0-or-later
# Runs LASERLINE with ARGS (a ;-list), with the environment variables in UNSET
# removed and those in SET (NAME=VALUE, a ;-list) given; the exit status must be
# CODE, the output must hold every EXPECT pattern and no REJECT pattern.
set(env_args)
foreach(name IN LISTS UNSET)
  list(APPEND env_args --unset=${name})
endforeach()
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env ${env_args} ${SET} ${LASERLINE} ${ARGS}
  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
set(text "${out}${err}")
if(NOT code STREQUAL "${CODE}")
  message(FATAL_ERROR "laserline exited with ${code}, not ${CODE}:\n${text}")
endif()
foreach(pattern IN LISTS EXPECT)
  if(NOT text MATCHES "${pattern}")
    message(FATAL_ERROR "The output lacks \"${pattern}\":\n${text}")
  endif()
endforeach()
foreach(pattern IN LISTS REJECT)
  if(text MATCHES "${pattern}")
    message(FATAL_ERROR "The output holds \"${pattern}\", which it must not:\n${text}")
  endif()
endforeach()
