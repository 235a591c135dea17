# Tests of the engine's platform area.
target_sources(engine_tests PRIVATE
  engine/platform/CommandLineTest.cpp
  engine/platform/FramePacerTest.cpp
  engine/platform/InputScriptTest.cpp
  engine/platform/InputSystemTest.cpp
  engine/platform/PreferenceStoreTest.cpp
  engine/platform/SdlInputSourceTest.cpp
  engine/platform/StopSignalTest.cpp
)
