# Sources of the platform area.
target_sources(engine PRIVATE
  src/platform/Application.cpp
  src/platform/CommandLine.cpp
  src/platform/FramePacer.cpp
  src/platform/PreferenceStore.cpp
)
