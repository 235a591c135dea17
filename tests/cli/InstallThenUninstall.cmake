# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build BUILD under PREFIX (emptied first) and finds the manual page, the licences and
# the changelog there; then uninstalls it from its list, as `make uninstall` does, and finds nothing of the
# game left: no file, and none of its own folders. A file of someone else's in a shared folder
# (share/applications) stays. The manifest is the build's own: run alone (RESOURCE_LOCK).
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DESTDIR ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "cmake --install failed with ${code}:\n${out}${err}")
endif()
foreach(path IN ITEMS ${MANDIR}/man6/laserline.6.gz ${DOCDIR}/LICENSE ${DOCDIR}/CC-BY-SA-4.0.txt ${DOCDIR}/copyright
                      ${DOCDIR}/changelog.gz)
  if(NOT EXISTS ${PREFIX}/${path})
    message(FATAL_ERROR "The installation lacks ${path}")
  endif()
endforeach()
file(WRITE ${PREFIX}/${DATADIR}/applications/someone-elses.desktop "[Desktop Entry]\n")
# A copy, as `make install` keeps one (but not that one, which may list a real installation).
file(COPY_FILE ${BUILD}/install_manifest.txt ${PREFIX}-manifest.txt)

execute_process(COMMAND ${CMAKE_COMMAND} -DMANIFEST=${PREFIX}-manifest.txt -P ${BUILD}/uninstall.cmake
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "The uninstall failed with ${code}:\n${out}${err}")
endif()
message(STATUS "${out}${err}")
file(GLOB_RECURSE left LIST_DIRECTORIES false ${PREFIX}/*)
if(NOT left STREQUAL "${PREFIX}/${DATADIR}/applications/someone-elses.desktop")
  message(FATAL_ERROR "After the uninstall the prefix holds:\n${left}")
endif()
foreach(folder IN ITEMS ${ASSETDIR} ${DOCDIR})
  if(EXISTS ${PREFIX}/${folder})
    message(FATAL_ERROR "The game's folder ${folder} is left behind")
  endif()
endforeach()
