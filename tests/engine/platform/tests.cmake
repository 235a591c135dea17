# Tests of the engine's platform area.
target_sources(engine_tests PRIVATE
  engine/platform/InputScriptTest.cpp
  engine/platform/InputSystemTest.cpp
)
