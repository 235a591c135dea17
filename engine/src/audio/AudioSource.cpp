// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Also reached when the object went by DestroyImmediate, which runs no hook:
// the voice must not play on for an object that is gone. The voice is always
// released, so stopping it gives its instance back.
AudioSource::~AudioSource() {
    _voice.Stop(StopMode::Immediate);
}

void AudioSource::Play() {
    if (!clip.isValid()) return;
    auto* audio = engine().GetSystem<AudioSystem>();
    if (!audio) return;
    // A voice that has stopped was given back and reads empty: this playing gets a fresh one.
    if (!_voice.isValid() || !(_voiceClip == clip) || _voiceLoop != loop) {
        _voice.Stop(StopMode::Immediate);
        _voice = audio->CreateClipInstance(clip, outputBus, loop);
        _voiceClip = clip;
        _voiceLoop = loop;
    }
    _voice.SetVolume(_volume);
    _voice.Start();
    // Released while it plays: the instance goes back to the pool as soon as the
    // clip ends or is stopped, so sources that played once (pooled objects) hold none.
    _voice.Release();
}

void AudioSource::Stop() {
    _voice.Stop(StopMode::Immediate);
}

bool AudioSource::isPlaying() const {
    return _voice.playbackState() == PlaybackState::Playing;
}

void AudioSource::SetVolume(float volume) {
    _volume = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
    _voice.SetVolume(_volume);
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

} // namespace engine
