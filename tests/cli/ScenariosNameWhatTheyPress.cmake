# Every scenario presses interface controls by name (@NAME), never at bare coordinates, so a
# screen whose layout moves a control breaks no scenario.
file(GLOB scripts ${DIR}/*.txt)
set(bad "")
foreach(script IN LISTS scripts)
  file(STRINGS ${script} lines REGEX "^[ \t]*[+0-9]+[ \t]+pointer[ \t]+[a-z]+[ \t]+-?[0-9]+[ \t]+-?[0-9.]")
  foreach(line IN LISTS lines)
    get_filename_component(name ${script} NAME)
    string(APPEND bad "\n  ${name}: ${line}")
  endforeach()
endforeach()
if(bad)
  message(FATAL_ERROR "These scenario lines press at coordinates; aim them at a control (pointer tap -1 @NAME):${bad}")
endif()
