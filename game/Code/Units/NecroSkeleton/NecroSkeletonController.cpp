// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Units/NecroSkeleton/NecroSkeletonController.h"

#include "Code/Abstractions/Strike.h"
#include "Code/Sound/NPC_SkeletNecromant.h"
#include "Code/Units/NecroSkeleton/Behaviour/NecroSkeletonDeathState.h"
#include "Code/Units/NecroSkeleton/Behaviour/NecroSkeletonRunState.h"
#include "Code/Units/Player/PlayerControler.h"
#include "Code/World/Game.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

// Starts the skeleton running and gives its states and waypoints the actions they call: turning,
// probing and striking. Blows come in through Hit, and death is a change of state like the others.
void NecroSkeletonController::OnFirstFrame() {
    if (PlayerControler* p = scene().FindFirstOfType<PlayerControler>()) player = &p->gameObject();
    GameTrace::Line("summoned skeleton runs ", Clockwise ? "clockwise" : "counter-clockwise");
    ChangeState<NecroSkeletonRunState>();
}

void NecroSkeletonController::Hit(int value, DeathType type) {
    // A blow that TakeBlow turns down makes no sound.
    if (!TakeBlow(value, type)) return;
    // Looked up on the first blow that needs it, then kept.
    if (!_cues) _cues = GetComponent<NPC_SkeletNecromant>();
    if (NPC_SkeletNecromant* cues = _cues.Get()) cues->NPC_SkeletonNecroDmg();
}

void NecroSkeletonController::EnterDeath() {
    GameTrace::Line("summoned skeleton falls");
    ChangeState<NecroSkeletonDeathState>();
}

void NecroSkeletonController::Rotation() {
    engine::GameObject& o = gameObject();
    // Pitch and roll are cleared and the yaw ends as 0 or 180: 0 gives 180, 180 gives 0, and 90
    // would give 180.
    o.SetEulerAngles({0, o.eulerAngles().y != 180.0f ? 180.0f : 0.0f, 0});
}

bool NecroSkeletonController::RayCheck(uint32_t mask, glm::vec2 direction, float dist) const {
    return EyaRay(mask, direction, dist);
}

// The attack state calls this on every update past its wind-up while the skeleton lives, not once
// a swing.
void NecroSkeletonController::CheckHit() {
    Strike::Melee(*this, kStrikeRadius);
}
