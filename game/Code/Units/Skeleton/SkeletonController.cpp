// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Units/Skeleton/SkeletonController.h"

#include "Code/Abstractions/Strike.h"
#include "Code/Units/Player/PlayerControler.h"
#include "Code/Units/Skeleton/Behaviour/SkeletonDamageState.h"
#include "Code/Units/Skeleton/Behaviour/SkeletonDeathState.h"
#include "Code/Units/Skeleton/Behaviour/SkeletonDefenseState.h"
#include "Code/Units/Skeleton/Behaviour/SkeletonIdleState.h"
#include "Code/Units/Skeleton/Behaviour/SkeletonProtectState.h"
#include "Code/Units/Skeleton/Behaviour/SkeletonRunState.h"
#include "Code/World/Game.h"
#include "engine/physics/PhysicsWorld.h"

// Turns blows, clip events and the arena's calls into changes of the skeleton's state. A blow is
// weighed by comparing the x of the body, the eye and the player, and leads either to the block or
// to damage. Both of those states end through the message registered here, which brings the
// skeleton back to running.
void SkeletonController::OnEnable() {
    // A state already set means the object is being enabled again, not born.
    if (state) return;
    GameTrace::Line("skeleton is born from its capsule");
}

void SkeletonController::OnFirstFrame() {
    if (PlayerControler* p = scene().FindFirstOfType<PlayerControler>()) {
        player = &p->gameObject();
    } else {
        // Without a player every blow counts as one from the front: it stays unhurt.
        engine::Log::Warning("The arena's skeleton finds no player in the scene");
    }
}

void SkeletonController::EnterDeath() {
    GameTrace::Line("skeleton falls");
    ChangeState<SkeletonDeathState>();
}

void SkeletonController::Hit(int value, DeathType type) {
    // The cast gives null for another state or for none, so the blow is dropped. Both outcomes
    // below leave the stance, so a second blow does nothing until the skeleton takes it again.
    if (!dynamic_cast<SkeletonDefenseState*>(state.Get())) return;
    const float sx = gameObject().position().x;
    const engine::GameObject* p = player.Get();
    const float px = p ? p->position().x : sx;
    const float ex = eyaPosition().x;
    // The player stands on the side the skeleton faces (the eye is ahead of the body).
    if ((sx > px && sx >= ex) || (sx <= px && sx <= ex)) {
        engine::Log::Info("Hit forward");
        GameTrace::Line("skeleton blocks a blow from the front");
        ChangeState<SkeletonProtectState>();
        return;
    }
    // Body at x 5, eye at 5.5: a player at 8 was blocked above, while one at 3 gets here, since 5
    // > 3 but 5 is not >= 5.5.
    AbstractUnit::Hit(value, type);
    ShowHurt();
    // Turns it towards the player who struck: yaw 180 for the player at 3 in that example.
    gameObject().SetEulerAngles({0, px > sx ? 0.0f : 180.0f, 0});
    ChangeState<SkeletonDamageState>();
    engine::Log::Info("Hit backward");
}

void SkeletonController::EnableRunStateFromAnimator() {
    // A clip event that arrives after death must not pull the skeleton out of its death state,
    // whose end starts the final phase.
    if (dead) return;
    ChangeState<SkeletonRunState>();
}

void SkeletonController::EnterIdle() {
    ChangeState<SkeletonIdleState>();
}

void SkeletonController::Rotation() {
    engine::GameObject& o = gameObject();
    o.SetEulerAngles({0, o.eulerAngles().y != 180.0f ? 180.0f : 0.0f, 0});
}

bool SkeletonController::RayCheck(uint32_t mask, glm::vec2 direction, float dist) const {
    return EyaRay(mask, direction, dist);
}

void SkeletonController::CheckHit() {
    Strike::Melee(*this, kStrikeRadius);
}

void SkeletonController::DescribeMessages(engine::MessageTable& table) {
    AbstractUnit::DescribeMessages(table);
    // Clip events find the method by this text, so it must match the name they carry.
    table.Add("EnableRunStateFromAnimator", &SkeletonController::EnableRunStateFromAnimator);
}
