// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Units/Cyborg/Behaviour/CyborgStateMachine.h"

#include "Code/Units/Cyborg/CyborgControler.h"
#include "Code/World/Game.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

#include <cmath>

// Gathers the handles the cyborg's states work with and answers their questions about ground,
// player and speed. The controller and the game are fetched on creation, the pools and the player
// on the first frame. The three ground probes go through one circle test, while the player checks
// read the controller's own handle instead of the copy kept here.
void CyborgStateMachine::OnCreate() {
    OnGetClass(_controler);
    _game = SceneService<Game>::Get(false);
}

void CyborgStateMachine::OnFirstFrame() {
    _poolManager = SceneService<PoolManager>::Get(false);
    if (CyborgControler* c = _controler.Get()) _player = c->player;
}

// A missing point, controller or physics world counts as no ground, so the run takes a missing pit
// probe for a pit and jumps.
bool CyborgStateMachine::GroundAt(const engine::GameObject* point, float radius) const {
    const CyborgControler* c = _controler.Get();
    engine::PhysicsWorld* physics = c ? c->physics() : nullptr;
    if (!point || !physics) return false;
    const glm::vec3 p = point->position();
    return physics->OverlapCircle({p.x, p.y}, radius, _game->layerMaskGround) != nullptr;
}

bool CyborgStateMachine::PitCheck() const {
    return GroundAt(_controler->pitCheckPoint.Get(), kProbeRadius);
}
bool CyborgStateMachine::ObstacleCheck() const {
    return GroundAt(_controler->obstacleCheckPoint.Get(), kProbeRadius);
}
bool CyborgStateMachine::onLend() const {
    return GroundAt(_controler->foot.Get(), kFootRadius);
}

bool CyborgStateMachine::RayCheck() const {
    const CyborgControler* c = _controler.Get();
    return c && c->PlayerAhead(kSight);
}

// Both bounds are strict: a player 4 across and 1.5 above passes, one exactly 1 above does not.
// Within 1 up or down, neither this nor FallCheck holds.
bool CyborgStateMachine::FloCheck() const {
    const CyborgControler* c = _controler.Get();
    const engine::GameObject* p = c ? c->player.Get() : nullptr;
    if (!p) return false;
    const glm::vec3 me = c->gameObject().position(), them = p->position();
    return std::abs(me.x - them.x) < kLevelReach && them.y > me.y && them.y - me.y > kLevelStep;
}

bool CyborgStateMachine::FallCheck() const {
    const CyborgControler* c = _controler.Get();
    const engine::GameObject* p = c ? c->player.Get() : nullptr;
    if (!p) return false;
    const glm::vec3 me = c->gameObject().position(), them = p->position();
    return std::abs(me.x - them.x) < kLevelReach && them.y < me.y && me.y - them.y > kLevelStep;
}

void CyborgStateMachine::JumpForce() {
    if (engine::Rigidbody* b = _controler->body.Get())
        b->AddForce({0, _controler->jumpPower}, engine::ForceMode::Impulse);
}

// Without a body it reports 0, which the jump reads as settled.
float CyborgStateMachine::VerticalVelocity() const {
    const engine::Rigidbody* b = _controler->body.Get();
    return b ? b->velocity().y : 0.0f;
}
