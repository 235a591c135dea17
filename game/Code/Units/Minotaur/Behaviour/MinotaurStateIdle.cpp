// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Units/Minotaur/Behaviour/MinotaurStateIdle.h"

#include "Code/Units/Minotaur/Behaviour/MinotaurStateAttack.h"
#include "Code/Units/Minotaur/Behaviour/MinotaurStateRangeAttack.h"
#include "Code/Units/Minotaur/MinotaurControler.h"
#include "Code/World/Game.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

// Looks for the player in two ways: a ray along the facing once the shot timer has run out, and a
// box between the two check points for the axe. Leaving the state refills the timer.
void MinotaurStateIdle::OnUpdateState() {
    MinotaurControler& c = *_controler;
    rangeAttackTimer -= time().deltaTime();
    // With nobody in line the timer stays below zero, so the ray is cast again on every update.
    if (rangeAttackTimer <= 0 && RayCheck()) c.ChangeState<MinotaurStateRangeAttack>();
    const engine::GameObject* left = c.leftCheckPoint.Get();
    const engine::GameObject* right = c.rightCheckPoint.Get();
    engine::PhysicsWorld* physics = c.physics();
    if (!left || !right || !physics) return;
    engine::Collider* found = physics->OverlapArea(glm::vec2(left->position()), glm::vec2(right->position()),
                                                   _game->layerMaskPlayer);
    if (!found) return;
    engine::GameObject& o = c.gameObject();
    glm::vec3 e = o.localEulerAngles();
    // Yaw 0 faces greater x, 180 smaller: a player at 5 and a minotaur at 3 give 0, equal x gives
    // 180.
    e.y = found->gameObject().position().x > o.position().x ? 0.0f : 180.0f;
    o.SetLocalEulerAngles(e);
    c.ChangeState<MinotaurStateAttack>();
}
