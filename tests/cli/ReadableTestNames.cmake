# SPDX-License-Identifier: GPL-3.0-or-later
# Every test's listed name and value read as words, not as the raw bytes of a
# value GoogleTest cannot print.
foreach(program IN LISTS PROGRAMS)
  execute_process(COMMAND ${program} --gtest_list_tests RESULT_VARIABLE code OUTPUT_VARIABLE list)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "${program} could not list its tests")
  endif()
  string(REGEX MATCHALL "[^\n]*-byte object[^\n]*" raw "${list}")
  if(raw)
    list(JOIN raw "\n" shown)
    message(FATAL_ERROR "Tests shown as raw bytes:\n${shown}")
  endif()
endforeach()
