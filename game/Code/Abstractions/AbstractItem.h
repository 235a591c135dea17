// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Interfaces/TakenItems.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Core.h"

namespace engine {
class Animator;
class AudioSource;
class Collider;
} // namespace engine

class Game;

// Base of the pick-ups: collected once (its collider goes off), it grants its reward, plays
// its pick-up animation and sound, and scrolls on until the street puts it back.
class AbstractItem : public engine::Component, public Interfaces::TakenItems {
public:
    engine::AudioClip pickSound;

    virtual void OnStart();
    void Collect(int value) override;

protected:
    // After the reward: the pick-up's animation, and the story's line with the counters.
    void Picked(const char* animatorState, const char* reward, int value);

    engine::Handle<Game> _game;
    engine::Handle<engine::Animator> _animator;
    engine::Handle<engine::AudioSource> _audioSource;
    engine::Handle<engine::Collider> _collider2D;
};
