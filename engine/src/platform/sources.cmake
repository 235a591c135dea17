# Sources of the platform area.
target_sources(engine PRIVATE
  src/platform/AdvertisingTypes.cpp
  src/platform/Application.cpp
  src/platform/AssetCheck.cpp
  src/platform/AssetFolder.cpp
  src/platform/CommandLine.cpp
  src/platform/DisplayLossWatch.cpp
  src/platform/FramePacer.cpp
  src/platform/PreferenceFile.cpp
  src/platform/PreferenceLock.cpp
  src/platform/PreferenceStore.cpp
  src/platform/Gamepad.cpp
  src/platform/GamepadControls.cpp
  src/platform/InputEvent.cpp
  src/platform/InputRecorder.cpp
  src/platform/InputScript.cpp
  src/platform/InputSystem.cpp
  src/platform/Keyboard.cpp
  src/platform/LoadedLibraries.cpp
  src/platform/PointerIds.cpp
  src/platform/Scancode.cpp
  src/platform/SdlInputSource.cpp
  src/platform/StopSignal.cpp
  src/platform/WindowLoop.cpp
)
