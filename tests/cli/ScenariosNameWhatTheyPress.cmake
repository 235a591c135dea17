# SPDX-License-Identifier: GPL-3.0-or-later
# Every input script the tests play (the scenarios and the command line's own) presses interface
# controls by name (@NAME), never at bare coordinates, so a screen whose layout moves a control
# breaks no script. DIRS is a ;-list of folders of scripts.
set(bad "")
foreach(dir IN LISTS DIRS)
  file(GLOB scripts ${dir}/*.txt)
  foreach(script IN LISTS scripts)
    file(STRINGS ${script} lines REGEX "^[ \t]*[+0-9]+[ \t]+pointer[ \t]+[a-z]+[ \t]+-?[0-9]+[ \t]+-?[0-9.]")
    foreach(line IN LISTS lines)
      file(RELATIVE_PATH name ${dir}/.. ${script})
      string(APPEND bad "\n  ${name}: ${line}")
    endforeach()
  endforeach()
endforeach()
if(bad)
  message(FATAL_ERROR "These script lines press at coordinates; aim them at a control (pointer tap -1 @NAME):${bad}")
endif()
