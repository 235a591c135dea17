# SPDX-License-Identifier: GPL-3.0-or-later
# expect_in_order(LOGFILE PATTERNS): every pattern must match the log, each after the last
# one's match; the first that does not fails the test with the whole log.
function(expect_in_order logfile patterns)
  file(READ ${logfile} log)
  set(rest "${log}")
  foreach(pattern IN LISTS patterns)
    string(REGEX MATCH "${pattern}" found "${rest}")
    if(NOT found)
      message(FATAL_ERROR "The story lacks \"${pattern}\" (in this order). The log:\n${log}")
    endif()
    string(FIND "${rest}" "${found}" at)
    string(LENGTH "${found}" length)
    math(EXPR after "${at} + ${length}")
    string(SUBSTRING "${rest}" ${after} -1 rest)
  endforeach()
endfunction()
