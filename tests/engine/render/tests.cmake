# SPDX-License-Identifier: GPL-3.0-or-later
# Tests of the engine's render area.
target_sources(engine_tests PRIVATE
  engine/render/BackdropTest.cpp
  engine/render/FollowCameraTest.cpp
  engine/render/LetterboxTest.cpp
  engine/render/OpaqueDrawTest.cpp
  engine/render/PictureHeaderTest.cpp
  engine/render/RasterCacheTest.cpp
  engine/render/RendererChoiceTest.cpp
  engine/render/ScaledDrawTest.cpp
  engine/render/ScreenshotTest.cpp
  engine/render/SpriteLibraryTest.cpp
  engine/render/SpritePictureTest.cpp
  engine/render/SpriteRasterizerTest.cpp
  engine/render/SpriteRendererTest.cpp
  engine/render/StaticLayerTest.cpp
  engine/render/TextureMemoryTest.cpp
  engine/render/TextureStoreTest.cpp
  engine/render/TintedBlendTest.cpp
)

# The executable renders its first assets to a picture without a display.
add_test(NAME laserline_headless_screenshot
  COMMAND laserline --headless --frames 60 --seed 3 --screenshot ${CMAKE_CURRENT_BINARY_DIR}/headless-shot.png
          --prefs ${CMAKE_CURRENT_BINARY_DIR}/screenshot-prefs.json)
set_tests_properties(laserline_headless_screenshot PROPERTIES TIMEOUT 60 FAIL_REGULAR_EXPRESSION "\\[warning\\]")
