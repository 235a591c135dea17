# SPDX-License-Identifier: GPL-3.0-or-later
# Sources of the audio area.
target_sources(engine PRIVATE
  src/audio/AudioClip.cpp
  src/audio/AudioCore.cpp
  src/audio/AudioListener.cpp
  src/audio/AudioSource.cpp
  src/audio/AudioSystem.cpp
  src/audio/BankField.cpp
  src/audio/Bus.cpp
  src/audio/EventInstance.cpp
  src/audio/Mixer.cpp
  src/audio/NotePattern.cpp
  src/audio/NullAudioOutput.cpp
  src/audio/Pcm.cpp
  src/audio/SdlAudioOutput.cpp
  src/audio/SoundBankLoader.cpp
  src/audio/SoundSynthesisQueue.cpp
  src/audio/Spatializer.cpp
  src/audio/Synthesizer.cpp
  src/audio/Vca.cpp
  src/audio/WavStream.cpp
)
