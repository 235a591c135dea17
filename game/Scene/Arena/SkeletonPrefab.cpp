// SPDX-License-Identifier: GPL-3.0-or-later
#include "Scene/Arena/SkeletonPrefab.h"

#include "Code/Flags/Eya.h"
#include "Code/Flags/Foot.h"
#include "Code/Flags/StrikePoint.h"
#include "Code/Sound/NPC_Skeleton.h"
#include "Code/Units/Skeleton/Behaviour/SkeletonAttackState.h"
#include "Code/Units/Skeleton/Behaviour/SkeletonDamageState.h"
#include "Code/Units/Skeleton/Behaviour/SkeletonDeathState.h"
#include "Code/Units/Skeleton/Behaviour/SkeletonDefenseState.h"
#include "Code/Units/Skeleton/Behaviour/SkeletonIdleState.h"
#include "Code/Units/Skeleton/Behaviour/SkeletonProtectState.h"
#include "Code/Units/Skeleton/Behaviour/SkeletonRunState.h"
#include "Code/Units/Skeleton/SkeletonController.h"
#include "Scene/Arena/ArenaTuning.h"
#include "Scene/Arena/SkeletonTuning.h"
#include "Scene/GameLayers.h"
#include "Scene/SceneKit.h"
#include "Scene/SortingLayers.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"

namespace {} // namespace

// Builds the arena's skeleton at its own capsule and returns its controller. Unlike the displacer
// it takes no position from the caller: place and facing are fixed here from ArenaTuning. Body and
// probe points come first, then the controller with health and run speed, then the states, and the
// object is switched off at the end. The caller therefore gets a complete but inactive unit, whose
// object has to be activated to bring it into the fight.
SkeletonController& SkeletonPrefab::Build(engine::Scene& scene) {
    using T = SkeletonTuning;
    engine::GameObject& root = scene.CreateObject("Skeleton");
    root.SetTag("Mobs");
    root.SetLayer(GameLayers::Number(GameLayer::Enemy));
    // The second capsule is 11.5 right of the centre and the wall's face 14, which leaves 2.5
    // between the pivot and the wall.
    root.SetLocalPosition({ArenaTuning::kCapsule2X, ArenaTuning::kFloorY, 0});
    // Its capsule stands by the right wall: it comes out facing the arena.
    root.SetEulerAngles({0, 180, 0});
    root.AddComponent<engine::SpriteRenderer>().sortingLayer = SortingLayers::Enemies;
    root.AddComponent<engine::Animator>().LoadController("Animators/Skeleton");
    // No mass or gravity scale is set, so the engine's defaults apply, unlike for the summoned
    // skeleton.
    auto& body = root.AddComponent<engine::Rigidbody>();
    body.SetConstraints(engine::RigidbodyConstraints::FreezeRotation);
    // Raised by half its height so that the feet are at the pivot, which is placed at floor level.
    SceneKit::Box(root, {T::kSkeletonWidth, T::kSkeletonHeight}, {0, T::kSkeletonHeight * 0.5f});
    SceneKit::Child(root, "Move").AddComponent<engine::AudioSource>().outputBus = "bus:/SFX/Enemies";
    SceneKit::Child(root, "Action").AddComponent<engine::AudioSource>().outputBus = "bus:/SFX/Enemies";
    // Ahead is local +x; with the root turned around, this point lies to the world left, towards
    // the arena's middle.
    SceneKit::Child(root, "Eya", {T::kSkeletonEyeAhead, T::kSkeletonEyeHeight, 0}).AddComponent<Eya>();
    SceneKit::Child(root, "Foot", {0, 0.05f, 0}).AddComponent<Foot>();
    SceneKit::Child(root, "StrikePoint", {T::kSkeletonStrikeAhead, T::kSkeletonHeight * 0.5f, 0})
        .AddComponent<StrikePoint>();
    auto& controller = root.AddComponent<SkeletonController>();
    controller.hp = controller.maxHp = T::kSkeletonHp;
    controller.speed = SkeletonController::kRunSpeed;
    root.AddComponent<SkeletonIdleState>();
    root.AddComponent<SkeletonRunState>();
    root.AddComponent<SkeletonAttackState>();
    root.AddComponent<SkeletonDefenseState>();
    root.AddComponent<SkeletonProtectState>();
    root.AddComponent<SkeletonDamageState>();
    root.AddComponent<SkeletonDeathState>();
    root.AddComponent<NPC_Skeleton>();
    // Children were never switched off themselves, so activating the root is enough to bring them
    // back with it.
    root.SetActive(false);
    return controller;
}
