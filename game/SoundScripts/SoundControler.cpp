// SPDX-License-Identifier: GPL-3.0-or-later
#include "SoundScripts/SoundControler.h"

#include "Code/Utilits/EventBus.h"
#include "engine/audio/AudioSource.h"

#include <algorithm>

// Listens to the static sound-setting event from creation on and passes each value to the audio
// source as its volume. The flag pairs the one Add with one Remove, whether OnDestroy runs or only
// the destructor.
void SoundControler::OnCreate() {
    _source = GetComponent<engine::AudioSource>();
    EventBus::setSound.Add(this, &SoundControler::soundValue);
    _subscribed = true;
}

void SoundControler::OnDestroy() {
    if (_subscribed) EventBus::setSound.Remove(this, &SoundControler::soundValue);
    _subscribed = false;
}

SoundControler::~SoundControler() {
    // Destroyed at once, no hook took the handler off the static bus.
    if (_subscribed) EventBus::setSound.Remove(this, &SoundControler::soundValue);
}

void SoundControler::soundValue(float value) {
    // A setting of 50 gives 0.5; values outside 0 to 100 end at the nearer limit.
    if (engine::AudioSource* source = _source.Get())
        source->SetVolume(std::clamp(value / 100.0f, 0.0f, 1.0f));
}
