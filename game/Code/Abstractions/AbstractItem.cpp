#include "Code/Abstractions/AbstractItem.h"

#include "Code/World/Game.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"

void AbstractItem::OnStart() {
    _game = SceneService<Game>::Get(false);
    _audioSource = GetComponent<engine::AudioSource>();
    _animator = GetComponentInChildren<engine::Animator>(true);
    _collider2D = GetComponent<engine::Collider>();
}

void AbstractItem::Collect(int) {
    if (engine::Collider* c = _collider2D.Get()) c->SetEnabled(false);
}
