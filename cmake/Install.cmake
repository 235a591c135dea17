# SPDX-License-Identifier: GPL-3.0-or-later
# What `cmake --install` lays out under its prefix, as a desktop game on Debian is laid out: the
# executable in bin/, its data in share/laserline/, and the desktop's entry, icon and software
# centre metadata where the desktop looks for them, the manual page, and the licences in
# share/doc/laserline/. The installed executable finds its data from its own place
# (LL_ASSETS_FROM_EXECUTABLE), so the prefix is chosen at install time.
set(LL_APP_ID org.laserline.Laserline)
# The day this version was given out: the metainfo's release and the manual page's date.
set(LL_RELEASE_DATE 2026-12-25)
configure_file(${PROJECT_SOURCE_DIR}/dist/${LL_APP_ID}.metainfo.xml.in
               ${PROJECT_BINARY_DIR}/dist/${LL_APP_ID}.metainfo.xml @ONLY)

install(TARGETS laserline RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/ DESTINATION ${LL_INSTALL_ASSET_DIR})
install(FILES ${PROJECT_SOURCE_DIR}/dist/${LL_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/dist/${LL_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${PROJECT_BINARY_DIR}/dist/${LL_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The code's licence and the art's, the summary of which is which that Debian reads, and the
# changelog Debian asks of a package, its entry dated as the release.
set(LL_INSTALL_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/laserline)
execute_process(COMMAND date -u -R -d ${LL_RELEASE_DATE} OUTPUT_VARIABLE LL_RELEASE_DATE_RFC
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
configure_file(${PROJECT_SOURCE_DIR}/dist/changelog.in ${PROJECT_BINARY_DIR}/dist/changelog @ONLY)
add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/dist/changelog.gz
  COMMAND gzip -9 -n -f -k ${PROJECT_BINARY_DIR}/dist/changelog
  DEPENDS ${PROJECT_BINARY_DIR}/dist/changelog VERBATIM)
add_custom_target(laserline_changelog ALL DEPENDS ${PROJECT_BINARY_DIR}/dist/changelog.gz)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/LICENSES/CC-BY-SA-4.0.txt
              ${PROJECT_SOURCE_DIR}/dist/copyright ${PROJECT_BINARY_DIR}/dist/changelog.gz
        DESTINATION ${LL_INSTALL_DOC_DIR})

# The manual page, written at build time from the table the command line is read with (the one
# --help prints), and installed compressed, as Debian keeps its pages.
set(LL_MANUAL ${PROJECT_BINARY_DIR}/dist/laserline.6)
add_custom_command(OUTPUT ${LL_MANUAL} ${LL_MANUAL}.gz
  COMMAND laserline_manual ${PROJECT_SOURCE_DIR}/dist/laserline.6.in ${LL_MANUAL} ${PROJECT_VERSION} ${LL_RELEASE_DATE}
  COMMAND gzip -9 -n -f -k ${LL_MANUAL}
  DEPENDS laserline_manual ${PROJECT_SOURCE_DIR}/dist/laserline.6.in
  COMMENT "Writing the manual page laserline.6" VERBATIM)
add_custom_target(laserline_manual_page ALL DEPENDS ${LL_MANUAL} ${LL_MANUAL}.gz)
install(FILES ${LL_MANUAL}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# `cmake --build build --target uninstall` removes what the last `cmake --install` of this build
# laid out, as its install_manifest.txt lists it, and then the game's own folders once empty
# (cmake/Uninstall.cmake). `make uninstall` runs the same script on a copy of the list that
# `make install` keeps, since the tests install this build too.
file(WRITE ${PROJECT_BINARY_DIR}/uninstall.cmake
  "if(NOT MANIFEST)\n  set(MANIFEST \"${PROJECT_BINARY_DIR}/install_manifest.txt\")\nendif()\n"
  "set(OWN \"${LL_INSTALL_ASSET_DIR};${LL_INSTALL_DOC_DIR}\")\n"
  "include(\"${PROJECT_SOURCE_DIR}/cmake/Uninstall.cmake\")\n")
add_custom_target(uninstall COMMAND ${CMAKE_COMMAND} -P ${PROJECT_BINARY_DIR}/uninstall.cmake
  COMMENT "Removing the installed files" VERBATIM)
