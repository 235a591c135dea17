// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Units/Minotaur/Behaviour/MinotaurStateMachine.h"

#include "Code/Units/Minotaur/MinotaurControler.h"
#include "Code/Units/Player/PlayerControler.h"
#include "Code/World/Game.h"
#include "engine/physics/PhysicsWorld.h"

// Gathers the handles the states work with, some on creation and the rest on the first frame, and
// offers them one shared look ahead for the player.
void MinotaurStateMachine::OnCreate() {
    OnGetClass(_controler);
    _game = SceneService<Game>::Get(false);
}

void MinotaurStateMachine::OnFirstFrame() {
    _poolManager = SceneService<PoolManager>::Get(false);
    if (PlayerControler* p = scene().FindFirstOfType<PlayerControler>()) _player = &p->gameObject();
}

bool MinotaurStateMachine::RayCheck() const {
    const MinotaurControler* c = _controler.Get();
    engine::PhysicsWorld* physics = c ? c->physics() : nullptr;
    if (!physics) return false;
    const glm::vec3 from = c->eyaPosition();
    // Taken from the object's rotation, so the ray follows the yaw the idle state sets.
    const glm::vec3 ahead = c->gameObject().right();
    // Only layers in the player mask are tested: whatever lies outside it neither counts nor
    // blocks the view.
    return static_cast<bool>(
        physics->Raycast({from.x, from.y}, {ahead.x, ahead.y}, kSight, _game->layerMaskPlayer));
}
