// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"

namespace engine {

// The system holds handles, so a listener destroyed without its hooks simply drops out.
AudioListener::~AudioListener() = default;

void AudioListener::OnEnable() {
    if (auto* audio = engine().GetSystem<AudioSystem>()) audio->AddListener(*this);
}

void AudioListener::OnDisable() {
    if (auto* audio = engine().GetSystem<AudioSystem>()) audio->RemoveListener(*this);
}

} // namespace engine
