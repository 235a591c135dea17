# SPDX-License-Identifier: GPL-3.0-or-later
# Sources of the anim area.
target_sources(engine PRIVATE
  src/anim/AnimationClip.cpp
  src/anim/AnimationSystem.cpp
  src/anim/AnimationTrack.cpp
  src/anim/Animator.cpp
  src/anim/AnimatorController.cpp
  src/anim/AnimatorLibrary.cpp
)
