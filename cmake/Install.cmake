# What `cmake --install` lays out under its prefix, as a desktop game on Debian is laid out: the
# executable in bin/, its data in share/laserline/, and the desktop's entry, icon and software
# centre metadata where the desktop looks for them. The installed executable finds its data from
# its own place (LL_ASSETS_FROM_EXECUTABLE), so the prefix is chosen at install time.
set(LL_APP_ID org.laserline.Laserline)
configure_file(${PROJECT_SOURCE_DIR}/dist/${LL_APP_ID}.metainfo.xml.in
               ${PROJECT_BINARY_DIR}/dist/${LL_APP_ID}.metainfo.xml @ONLY)

install(TARGETS laserline RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/ DESTINATION ${LL_INSTALL_ASSET_DIR})
install(FILES ${PROJECT_SOURCE_DIR}/dist/${LL_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/dist/${LL_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${PROJECT_BINARY_DIR}/dist/${LL_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
