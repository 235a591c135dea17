# SPDX-License-Identifier: GPL-3.0-or-later
# Tests of the engine's audio area.
target_sources(engine_tests PRIVATE
  engine/audio/AudioSourceTest.cpp
  engine/audio/BackgroundSynthesisTest.cpp
  engine/audio/InstanceRulesTest.cpp
  engine/audio/MixerTest.cpp
  engine/audio/NotePatternTest.cpp
  engine/audio/SampleDepthTest.cpp
  engine/audio/SoundBankTest.cpp
  engine/audio/SpatialTest.cpp
  engine/audio/SynthesizerTest.cpp
  engine/audio/WavRenderTest.cpp
)
# The list of sound paths the game names, kept as test data.
target_compile_definitions(engine_tests PRIVATE LL_AUDIO_TEST_DATA="${CMAKE_CURRENT_LIST_DIR}/data")

# Listening without a sound card: any event renders to a WAV file; an unknown one is refused.
add_test(NAME laserline_render_sound
  COMMAND laserline --render-sound "event:/UI/Collectables/Coins" ${CMAKE_CURRENT_BINARY_DIR}/render-sound.wav)
set_tests_properties(laserline_render_sound PROPERTIES TIMEOUT 60)
add_test(NAME laserline_render_sound_unknown_event
  COMMAND laserline --render-sound "event:/No/Such/Event" ${CMAKE_CURRENT_BINARY_DIR}/render-sound-unknown.wav)
set_tests_properties(laserline_render_sound_unknown_event PROPERTIES WILL_FAIL TRUE TIMEOUT 30)
