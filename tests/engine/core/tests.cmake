# Tests of the engine's core area.
target_sources(engine_tests PRIVATE
  engine/core/LifecycleTest.cpp
)
