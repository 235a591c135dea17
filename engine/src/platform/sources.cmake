# SPDX-License-Identifier: GPL-3.0-or-later
# Sources of the platform area.
target_sources(engine PRIVATE
  src/platform/AdvertisingTypes.cpp
  src/platform/Application.cpp
  src/platform/AssetCheck.cpp
  src/platform/AssetFolder.cpp
  src/platform/CommandLine.cpp
  src/platform/FramePacer.cpp
  src/platform/PreferenceFile.cpp
  src/platform/PreferenceLock.cpp
  src/platform/PreferenceStore.cpp
  src/platform/RunLog.cpp
  src/platform/Gamepad.cpp
  src/platform/GamepadControls.cpp
  src/platform/HeapRelease.cpp
  src/platform/InputEvent.cpp
  src/platform/InputRecorder.cpp
  src/platform/InputScript.cpp
  src/platform/InputSystem.cpp
  src/platform/Keyboard.cpp
  src/platform/Locale.cpp
  src/platform/ManualFormatter.cpp
  src/platform/NullHaptics.cpp
  src/platform/NullWindowControl.cpp
  src/platform/PointerIds.cpp
  src/platform/Scancode.cpp
  src/platform/SdlInputSource.cpp
  src/platform/SdlRumble.cpp
  src/platform/SdlWindowControl.cpp
  src/platform/StopSignal.cpp
  src/platform/UsageFormatter.cpp
  src/platform/WindowLoop.cpp
)

# What differs between a desktop and a browser's page: the window and its frame loop, threads,
# and what makes a written file last. Everything else above is the same on both.
if(EMSCRIPTEN)
  target_sources(engine PRIVATE
    src/platform/web/ApplicationWindow.cpp
    src/platform/web/DurableFiles.cpp
    src/platform/web/PageInput.cpp
    src/platform/web/PageRun.cpp
    src/platform/web/PageVibration.cpp
    src/platform/web/PlatformThreads.cpp
    src/platform/web/SystemClock.cpp
  )
else()
  target_sources(engine PRIVATE
    src/platform/desktop/ApplicationWindow.cpp
    src/platform/desktop/DurableFiles.cpp
    src/platform/desktop/PlatformThreads.cpp
    src/platform/desktop/SystemClock.cpp
    src/platform/DisplayLossWatch.cpp
    src/platform/LoadedLibraries.cpp
  )
endif()
