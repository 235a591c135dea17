// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Abstractions/AbstractItem.h"

#include "Code/Utilits/GameTrace.h"
#include "Code/World/Data.h"
#include "Code/World/Game.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"

// Gathers at start what a pick-up uses later: the run, its sound source, its animator and its
// collider. Collect then switches the collider off and Picked plays the animation, each skipping
// its step when its part is missing.
void AbstractItem::OnStart() {
    _game = SceneService<Game>::Get(false);
    _audioSource = GetComponent<engine::AudioSource>();
    _animator = GetComponentInChildren<engine::Animator>(true);
    _collider2D = GetComponent<engine::Collider>();
}

void AbstractItem::Picked(const char* animatorState, const char* reward, int value) {
    if (engine::Animator* a = _animator.Get()) a->Play(animatorState);
    // The counters below are read only when the story is traced.
    if (!GameTrace::enabled()) return;
    const Game* g = _game.Get();
    // They show the totals after the reward only if the caller grants it before calling Picked.
    GameTrace::Line("reward ", reward, " x", value, " from ", gameObject().name(), ": coins ", Data::coins,
                    ", score ", g ? g->score : 0, ", drone charges ", g ? g->dronChargeCount : 0, ", shield ",
                    Data::shield ? "up" : "down");
}

void AbstractItem::Collect(int) {
    if (engine::Collider* c = _collider2D.Get()) c->SetEnabled(false);
}
