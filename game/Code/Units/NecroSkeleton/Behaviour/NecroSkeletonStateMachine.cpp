// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Units/NecroSkeleton/Behaviour/NecroSkeletonStateMachine.h"

#include "Code/Units/NecroSkeleton/NecroSkeletonController.h"
#include "Code/World/Game.h"
#include "Scene/GameLayers.h"
#include "engine/anim/Animator.h"
#include "engine/physics/PhysicsWorld.h"

// Fetches what the skeleton's states share and gives them small probes over the controller, its
// animator and the physics world, so each state holds only its own steps.
void NecroSkeletonStateMachine::OnCreate() {
    ground = GameLayers::Mask({GameLayer::Ground});
    OnGetClass(necroSkeletonController);
    _game = SceneService<Game>::Get(false);
}

bool NecroSkeletonStateMachine::onLend() const {
    const NecroSkeletonController& c = *necroSkeletonController;
    engine::PhysicsWorld* world = c.physics();
    const Game* game = _game.Get();
    // Without physics or a run it counts as not standing, so a jump waiting to land goes on
    // waiting.
    if (!world || !game) return false;
    const glm::vec3 at = c.footPosition();
    // A small circle at the foot, 0.1 in radius, so a slight gap above the floor still counts as
    // standing.
    return world->OverlapCircle({at.x, at.y}, kFootRadius, game->layerMaskGround) != nullptr;
}

bool NecroSkeletonStateMachine::RayCheck(uint32_t mask, glm::vec2 direction, float dist) const {
    return necroSkeletonController->RayCheck(mask, direction, dist);
}

void NecroSkeletonStateMachine::Play(std::string_view clip) const {
    if (engine::Animator* a = necroSkeletonController->animator.Get()) a->Play(clip);
}

bool NecroSkeletonStateMachine::Finished() const {
    const engine::Animator* a = necroSkeletonController->animator.Get();
    // One full pass is 1.0: at 0.98 the clip is still playing, at 1.02 it is done. A missing
    // animator counts as finished, so states waiting on a clip are not stuck.
    return !a || a->normalizedTime() > 1.0f;
}
