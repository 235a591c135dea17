# SPDX-License-Identifier: GPL-3.0-or-later
# Sources of the core area.
target_sources(engine PRIVATE
  src/core/Component.cpp
  src/core/Engine.cpp
  src/core/FileLimit.cpp
  src/core/GameObject.cpp
  src/core/LayerTable.cpp
  src/core/Log.cpp
  src/core/MessageTable.cpp
  src/core/OutputFile.cpp
  src/core/Random.cpp
  src/core/Resources.cpp
  src/core/Rotation.cpp
  src/core/RoutineScheduler.cpp
  src/core/Scene.cpp
  src/core/TypeName.cpp
)
