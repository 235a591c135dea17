# Tests of the engine's audio area.
target_sources(engine_tests PRIVATE
  engine/audio/AudioSourceTest.cpp
  engine/audio/InstanceRulesTest.cpp
  engine/audio/MixerTest.cpp
  engine/audio/NotePatternTest.cpp
  engine/audio/SoundBankTest.cpp
  engine/audio/SpatialTest.cpp
  engine/audio/SynthesizerTest.cpp
)
# The list of sound paths the game names, kept as test data.
target_compile_definitions(engine_tests PRIVATE LL_AUDIO_TEST_DATA="${CMAKE_CURRENT_LIST_DIR}/data")
