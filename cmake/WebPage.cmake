# SPDX-License-Identifier: GPL-3.0-or-later
# The browser's page of the laserline target: index.html, laserline.js, laserline.wasm and
# laserline.data, beside the web app's manifest, its icons and the service worker that lets it
# start offline (app/web/finish-page.py, after every link).
set(LL_WEB_DIR ${PROJECT_SOURCE_DIR}/app/web)
set_target_properties(laserline PROPERTIES OUTPUT_NAME index SUFFIX ".html")
set(LL_WEB_FONT ${LL_SYSTEM_FONT_DIR}/DejaVuSans.ttf)
target_link_options(laserline PRIVATE
  # The browser calls for every frame; nothing waits, so no stack switching (and so tail calls,
  # which the routines' hand-overs need, are allowed).
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=33554432 -sTOTAL_STACK=1048576
  -sENVIRONMENT=web -sMIN_WEBGL_VERSION=1
  # SDL built from its source, not emscripten's port, reaches for two JavaScript helpers (named
  # in a file: their names begin with $, which the build's shell would take for variables).
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${LL_WEB_DIR}/library-functions.json
  "-sEXPORTED_RUNTIME_METHODS=['FS','IDBFS']"
  -lidbfs.js
  # Debian's HTML minifier fails on the page.
  -sMINIFY_HTML=0
  # Options of two words are kept whole (CMake would drop a repeated --preload-file).
  "SHELL:--shell-file ${LL_WEB_DIR}/shell.html"
  "SHELL:--pre-js ${PROJECT_SOURCE_DIR}/engine/src/platform/web/storage.js"
  "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/assets/Resources@/assets/Resources"
  "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/assets/Sounds@/assets/Sounds"
  "SHELL:--preload-file ${LL_WEB_FONT}@${LL_WEB_FONT}"
  "SHELL:--exclude-file *.md")
set_property(TARGET laserline APPEND PROPERTY LINK_DEPENDS
  ${LL_WEB_DIR}/shell.html ${PROJECT_SOURCE_DIR}/engine/src/platform/web/storage.js)
add_custom_command(TARGET laserline POST_BUILD
  COMMAND python3 ${LL_WEB_DIR}/finish-page.py $<TARGET_FILE_DIR:laserline> ${LL_WEB_DIR}
          ${PROJECT_SOURCE_DIR}/dist/org.laserline.Laserline.svg ${PROJECT_VERSION}
  VERBATIM)
