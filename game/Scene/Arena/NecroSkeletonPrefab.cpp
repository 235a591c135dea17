// SPDX-License-Identifier: GPL-3.0-or-later
#include "Scene/Arena/NecroSkeletonPrefab.h"

#include "Code/Units/Platforms/FireWalker.h"

#include "Code/Flags/Eya.h"
#include "Code/Flags/Foot.h"
#include "Code/Flags/StrikePoint.h"
#include "Code/Sound/NPC_SkeletNecromant.h"
#include "Code/Units/NecroSkeleton/Behaviour/NecroSkeletonAttackState.h"
#include "Code/Units/NecroSkeleton/Behaviour/NecroSkeletonDeathState.h"
#include "Code/Units/NecroSkeleton/Behaviour/NecroSkeletonIdleState.h"
#include "Code/Units/NecroSkeleton/Behaviour/NecroSkeletonJumpRotateState.h"
#include "Code/Units/NecroSkeleton/Behaviour/NecroSkeletonJumpState.h"
#include "Code/Units/NecroSkeleton/Behaviour/NecroSkeletonRotateState.h"
#include "Code/Units/NecroSkeleton/Behaviour/NecroSkeletonRunState.h"
#include "Code/Units/NecroSkeleton/NecroSkeletonController.h"
#include "Scene/Arena/ArenaTuning.h"
#include "Scene/Arena/SkeletonTuning.h"
#include "Scene/GameLayers.h"
#include "Scene/SceneKit.h"
#include "Scene/SortingLayers.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"

namespace {

// Defines the skeleton that the boss copies when it summons. Template passes Build to the scene as
// the function that fits out a new template object, so the values set here are what a copy starts
// from. Build sets no position and no turn, since those belong to the copy. The root gets its body
// and probe points first, then a controller loaded with health, speed and the fall limit, and then
// the states.
void Build(engine::GameObject& root) {
    using T = SkeletonTuning;
    root.SetTag("Mobs");
    root.SetLayer(GameLayers::Number(GameLayer::Enemy));
    root.AddComponent<FireWalker>();
    root.AddComponent<engine::SpriteRenderer>().sortingLayer = SortingLayers::Enemies;
    root.AddComponent<engine::Animator>().LoadController("Animators/NecroSkeleton");
    auto& body = root.AddComponent<engine::Rigidbody>();
    // Mass and gravity scale decide how high a hop carries it. The jump triggers in ArenaWaypoints
    // span 1.6 to 2.8 above the floor, and a hop too low to reach that band would miss them.
    body.SetMass(T::kNecroMass);
    body.SetGravityScale(T::kNecroGravityScale);
    body.SetConstraints(engine::RigidbodyConstraints::FreezeRotation);
    // The waypoints depend on this box. Its height has to stay below 1.6, or a skeleton merely
    // running on the floor would touch the jump triggers. LaySet also places those triggers by the
    // width: a width of 0.6 would start them 1.25 from the wall's face.
    SceneKit::Box(root, {T::kNecroWidth, T::kNecroHeight}, {0, T::kNecroHeight * 0.5f});
    SceneKit::Child(root, "Move").AddComponent<engine::AudioSource>().outputBus = "bus:/SFX/Enemies";
    SceneKit::Child(root, "Action").AddComponent<engine::AudioSource>().outputBus = "bus:/SFX/Enemies";
    // Offsets along +x mean ahead. Turning the root 180 degrees about y mirrors them, so the same
    // numbers serve a copy running either way.
    SceneKit::Child(root, "Eya", {T::kNecroEyeAhead, T::kNecroEyeHeight, 0}).AddComponent<Eya>();
    SceneKit::Child(root, "Foot", {0, 0.05f, 0}).AddComponent<Foot>();
    SceneKit::Child(root, "StrikePoint", {T::kNecroStrikeAhead, T::kNecroHeight * 0.5f, 0})
        .AddComponent<StrikePoint>();
    auto& controller = root.AddComponent<NecroSkeletonController>();
    controller.hp = controller.maxHp = T::kNecroHp;
    controller.speed = NecroSkeletonController::kRunSpeed;
    // Fifteen units under the floor's top, so no ordinary jump or drop inside the arena comes near
    // it.
    controller.lostBelowY = ArenaTuning::kLostBelowY;
    // Created facing right it takes the counter-clockwise set; the Necromant sets it for
    // one it turns to face left.
    controller.Clockwise = false;
    // States are components of the template, so one left out of this list is missing from each
    // copy as well.
    root.AddComponent<NecroSkeletonRunState>();
    root.AddComponent<NecroSkeletonAttackState>();
    root.AddComponent<NecroSkeletonJumpState>();
    root.AddComponent<NecroSkeletonJumpRotateState>();
    root.AddComponent<NecroSkeletonRotateState>();
    root.AddComponent<NecroSkeletonIdleState>();
    root.AddComponent<NecroSkeletonDeathState>();
    root.AddComponent<NPC_SkeletNecromant>();
}

} // namespace

// Build is handed over as a function and not called here; the scene supplies the root it works on.
engine::GameObject& NecroSkeletonPrefab::Template(engine::Scene& scene, engine::GameObject* parent) {
    return scene.CreateTemplate("NecroSkeleton", Build, parent);
}
