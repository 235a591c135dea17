# SPDX-License-Identifier: GPL-3.0-or-later
# The game's languages (docs/languages.md). Each po/<code>.po is compiled by GNU gettext's msgfmt,
# checked, into <build>/languages/<code>.mo, which an installation puts in share/laserline/Languages/
# and the game's own reader loads (engine::ui::Catalogue); the developer's build reads the ones
# made here. The English words the code draws away from a screen's builder (marked with
# engine::ui::Translatable, or passed to Text::SetTranslated) are gathered by xgettext into
# code.pot, and msgen and msgfmt make code.mo of them, so a test can ask every language for each.
find_program(LL_MSGFMT msgfmt)
find_program(LL_MSGEN msgen)
find_program(LL_XGETTEXT xgettext)
if(NOT LL_MSGFMT OR NOT LL_MSGEN OR NOT LL_XGETTEXT)
  message(FATAL_ERROR "msgfmt, msgen and xgettext were not found: install gettext (scripts/setup.sh)")
endif()

set(LL_LANGUAGE_DIR ${PROJECT_BINARY_DIR}/languages)
file(MAKE_DIRECTORY ${LL_LANGUAGE_DIR})
file(GLOB LL_PO_FILES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/po/*.po)
set(LL_CATALOGUES)
set(LL_LANGUAGE_CODES)
foreach(po IN LISTS LL_PO_FILES)
  get_filename_component(code ${po} NAME_WE)
  set(mo ${LL_LANGUAGE_DIR}/${code}.mo)
  add_custom_command(OUTPUT ${mo}
    COMMAND ${LL_MSGFMT} --check --output-file=${mo} ${po}
    DEPENDS ${po} COMMENT "Compiling the catalogue of ${code}" VERBATIM)
  list(APPEND LL_CATALOGUES ${mo})
  list(APPEND LL_LANGUAGE_CODES ${code})
endforeach()

file(GLOB_RECURSE LL_GAME_TEXT_SOURCES CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}
  ${PROJECT_SOURCE_DIR}/game/*.cpp ${PROJECT_SOURCE_DIR}/game/*.h)
list(SORT LL_GAME_TEXT_SOURCES)
list(TRANSFORM LL_GAME_TEXT_SOURCES PREPEND ${PROJECT_SOURCE_DIR}/ OUTPUT_VARIABLE LL_GAME_TEXT_PATHS)
add_custom_command(OUTPUT ${LL_LANGUAGE_DIR}/code.pot ${LL_LANGUAGE_DIR}/code.mo
  COMMAND ${LL_XGETTEXT} --language=C++ --from-code=UTF-8 --keyword --keyword=Translatable
          --keyword=SetTranslated:1 --keyword=SayTranslated:1 --force-po --sort-by-file --package-name=laserline
          --directory=${PROJECT_SOURCE_DIR} --output=${LL_LANGUAGE_DIR}/code.pot ${LL_GAME_TEXT_SOURCES}
  COMMAND ${LL_MSGEN} --output-file=${LL_LANGUAGE_DIR}/code-en.po ${LL_LANGUAGE_DIR}/code.pot
  COMMAND ${LL_MSGFMT} --output-file=${LL_LANGUAGE_DIR}/code.mo ${LL_LANGUAGE_DIR}/code-en.po
  DEPENDS ${LL_GAME_TEXT_PATHS} COMMENT "Gathering the words the code draws" VERBATIM)

add_custom_target(languages ALL DEPENDS ${LL_CATALOGUES} ${LL_LANGUAGE_DIR}/code.mo)
add_dependencies(game languages)
set_property(SOURCE ${PROJECT_SOURCE_DIR}/game/Code/Ui/Languages.cpp TARGET_DIRECTORY game APPEND PROPERTY
  COMPILE_DEFINITIONS "LL_BUILT_LANGUAGE_DIR=\"${LL_LANGUAGE_DIR}\"")
install(FILES ${LL_CATALOGUES} DESTINATION ${LL_INSTALL_ASSET_DIR}/Languages)
