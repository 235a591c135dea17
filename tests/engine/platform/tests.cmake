# SPDX-License-Identifier: GPL-3.0-or-later
# Tests of the engine's platform area.
target_sources(engine_tests PRIVATE
  engine/platform/AssetCheckTest.cpp
  engine/platform/AssetFolderTest.cpp
  engine/platform/CommandLineTest.cpp
  engine/platform/FramePacerTest.cpp
  engine/platform/HeapReleaseTest.cpp
  engine/platform/InputRecorderTest.cpp
  engine/platform/InputScriptTest.cpp
  engine/platform/InputSystemTest.cpp
  engine/platform/LocaleTest.cpp
  engine/platform/LoadedLibrariesTest.cpp
  engine/platform/PreferenceSavingCheckTest.cpp
  engine/platform/PreferenceStoreTest.cpp
  engine/platform/RunLogTest.cpp
  engine/platform/SdlInputSourceTest.cpp
  engine/platform/SdlWindowControlTest.cpp
  engine/platform/StopSignalTest.cpp
  engine/platform/WindowLoopTest.cpp
)

# A library the tests open and close themselves, never linked into anything.
add_library(ll_unloadable_library MODULE engine/platform/UnloadableLibrary.cpp)
add_dependencies(engine_tests ll_unloadable_library)
target_compile_definitions(engine_tests PRIVATE LL_UNLOADABLE_LIBRARY="$<TARGET_FILE:ll_unloadable_library>")
