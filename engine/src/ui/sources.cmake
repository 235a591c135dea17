# SPDX-License-Identifier: GPL-3.0-or-later
# Sources of the ui area.
target_sources(engine PRIVATE
  src/ui/Button.cpp
  src/ui/Canvas.cpp
  src/ui/Catalogue.cpp
  src/ui/FontLibrary.cpp
  src/ui/Graphic.cpp
  src/ui/Image.cpp
  src/ui/InputField.cpp
  src/ui/NavigationScope.cpp
  src/ui/Navigator.cpp
  src/ui/OrthographicProjection.cpp
  src/ui/RectTransform.cpp
  src/ui/Selectable.cpp
  src/ui/Slider.cpp
  src/ui/Text.cpp
  src/ui/TextRuns.cpp
  src/ui/Toggle.cpp
  src/ui/UiBitmap.cpp
  src/ui/UiLayout.cpp
  src/ui/UiSystem.cpp
  src/ui/Utf8.cpp
)

# The interface's font is Debian's DejaVu (fonts-dejavu-core), used where the
# system keeps it; assets/Fonts may hold a font of the same name to override it. A browser's
# build looks on the building machine too (not in its compiler's sysroot), and packs it.
find_path(LL_SYSTEM_FONT_DIR DejaVuSans.ttf
  PATHS /usr/share/fonts/truetype/dejavu /usr/share/fonts/dejavu /usr/share/fonts/TTF
  NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(NOT LL_SYSTEM_FONT_DIR)
  message(WARNING "DejaVuSans.ttf was not found: install fonts-dejavu-core (scripts/setup.sh), or text is not drawn")
  set(LL_SYSTEM_FONT_DIR /usr/share/fonts/truetype/dejavu)
endif()
# The fallback for the symbols and emoji DejaVu lacks is Debian's Symbola (fonts-symbola): an
# outline font, drawn white and tinted like the main one.
find_path(LL_FALLBACK_FONT_DIR Symbola_hint.ttf
  PATHS /usr/share/fonts/truetype/ancient-scripts /usr/share/fonts/truetype/symbola /usr/share/fonts/TTF
  NO_DEFAULT_PATH)
if(NOT LL_FALLBACK_FONT_DIR)
  message(WARNING "Symbola_hint.ttf was not found: install fonts-symbola (scripts/setup.sh), or symbols DejaVu lacks draw as boxes")
  set(LL_FALLBACK_FONT_DIR /usr/share/fonts/truetype/ancient-scripts)
endif()
set_source_files_properties(src/ui/FontLibrary.cpp PROPERTIES
  COMPILE_DEFINITIONS "LL_SYSTEM_FONT_DIR=\"${LL_SYSTEM_FONT_DIR}\";LL_FALLBACK_FONT_DIR=\"${LL_FALLBACK_FONT_DIR}\"")
