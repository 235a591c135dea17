// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Units/Displacer/DisplacerController.h"

#include "Code/Abstractions/Strike.h"
#include "Code/Units/Displacer/Behaviour/DisplacerAttackStartState.h"
#include "Code/Units/Displacer/Behaviour/DisplacerDeadState.h"
#include "Code/Units/Displacer/Behaviour/DisplacerHitState.h"
#include "Code/Units/Displacer/Behaviour/DisplacerHurtState.h"
#include "Code/Units/Player/PlayerControler.h"
#include "Code/World/Game.h"
#include "engine/anim/Animator.h"
#include "engine/physics/PhysicsWorld.h"

// Carries out what the displacer's states ask for: turning, wall rays, melee strikes and clip
// timing. It also takes blows and changes state on a hit, a death or the clip message. The states
// poll these helpers each update, while Hit looks at the current state to decide whether a blow
// counts.
void DisplacerController::OnFirstFrame() {
    if (PlayerControler* p = scene().FindFirstOfType<PlayerControler>()) player = &p->gameObject();
}

void DisplacerController::EnterDeath() {
    ChangeState<DisplacerDeadState>();
}

void DisplacerController::Hit(int value, DeathType type) {
    // Blows in any other state stop here, before damage, tint or recoil.
    if (!dynamic_cast<DisplacerHurtState*>(state.Get())) return;
    AbstractUnit::Hit(value, type);
    ShowHurt();
    if (const engine::GameObject* p = player.Get()) {
        // Yaw 0 faces right: with the player at x 5 and the displacer at 2 it gets 0, the other
        // way round 180.
        const float y = p->position().x > gameObject().position().x ? 0.0f : 180.0f;
        gameObject().SetEulerAngles({0, y, 0});
    }
    ChangeState<DisplacerHitState>();
}

void DisplacerController::SetAttackStartState() {
    ChangeState<DisplacerAttackStartState>();
}

void DisplacerController::Rotation() {
    engine::GameObject& o = gameObject();
    // Any yaw but exactly 0 turns to 0, so facing stays on the two values.
    o.SetEulerAngles({0, o.eulerAngles().y == 0 ? 180.0f : 0.0f, 0});
}

bool DisplacerController::RayCheck(uint32_t mask, glm::vec3 direction, float dist) const {
    return EyaRay(mask, {direction.x, direction.y}, dist);
}

void DisplacerController::CheckHit() {
    Strike::Melee(*this, kStrikeRadius);
}

// Strictly above n, and false without an animator, so states waiting on a clip keep waiting.
bool DisplacerController::PlayedThrough(float n) const {
    const engine::Animator* a = animator.Get();
    return a && a->normalizedTime() > n;
}

void DisplacerController::DescribeMessages(engine::MessageTable& table) {
    AbstractUnit::DescribeMessages(table);
    table.Add("SetAttackStartState", &DisplacerController::SetAttackStartState);
}
