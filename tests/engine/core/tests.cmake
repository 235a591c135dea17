# Tests of the engine's core area.
target_sources(engine_tests PRIVATE
  engine/core/CurrentEngineTest.cpp
  engine/core/DestructionTest.cpp
  engine/core/HandleAndRotationTest.cpp
  engine/core/LifecycleTest.cpp
  engine/core/RoutineTest.cpp
  engine/core/SceneQueriesTest.cpp
)
