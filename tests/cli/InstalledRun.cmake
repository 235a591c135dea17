# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build BUILD under PREFIX (emptied first), checks that every installed file is there,
# and runs the installed executable from a folder of its own, away from the source and build trees:
# it must tell its VERSION and play a short headless run on the data installed with it.
file(REMOVE_RECURSE ${PREFIX} ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DESTDIR ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "cmake --install failed with ${code}:\n${out}${err}")
endif()

foreach(path IN ITEMS ${BINDIR}/laserline ${ASSETDIR}/Resources ${ASSETDIR}/Sounds ${ASSETDIR}/Fonts
                      ${DATADIR}/applications/${APP_ID}.desktop
                      ${DATADIR}/icons/hicolor/scalable/apps/${APP_ID}.svg
                      ${DATADIR}/metainfo/${APP_ID}.metainfo.xml)
  if(NOT EXISTS ${PREFIX}/${path})
    message(FATAL_ERROR "The installation lacks ${path}")
  endif()
endforeach()

set(installed ${PREFIX}/${BINDIR}/laserline)
execute_process(COMMAND ${installed} --version WORKING_DIRECTORY ${WORK}
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 30)
if(NOT code EQUAL 0 OR NOT out STREQUAL "laserline ${VERSION}\n")
  message(FATAL_ERROR "laserline --version exited with ${code} and said:\n${out}${err}")
endif()

execute_process(COMMAND ${installed} --headless --frames 60 --seed 1 --fixed-dt 0.0166667 --prefs ${WORK}/prefs.json
                WORKING_DIRECTORY ${WORK}
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
set(text "${out}${err}")
if(NOT code EQUAL 0)
  message(FATAL_ERROR "The installed laserline exited with ${code}:\n${text}")
endif()
foreach(pattern IN ITEMS "Assets: ${PREFIX}/${ASSETDIR}\n" "Laserline stopped after 60 frames")
  string(FIND "${text}" "${pattern}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "The installed run's log lacks \"${pattern}\":\n${text}")
  endif()
endforeach()
