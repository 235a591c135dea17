# SPDX-License-Identifier: GPL-3.0-or-later
# Tests of the engine's anim area.
target_sources(engine_tests PRIVATE
  engine/anim/AnimationClipTest.cpp
  engine/anim/AnimatorTest.cpp
  engine/anim/AnimatorSpritesTest.cpp
)
