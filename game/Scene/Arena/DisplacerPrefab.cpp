// SPDX-License-Identifier: GPL-3.0-or-later
#include "Scene/Arena/DisplacerPrefab.h"

#include "Code/Flags/Eya.h"
#include "Code/Flags/Foot.h"
#include "Code/Flags/StrikePoint.h"
#include "Code/Sound/NPC_Displacer.h"
#include "Code/Units/Displacer/Behaviour/DisplacerAttackActionState.h"
#include "Code/Units/Displacer/Behaviour/DisplacerAttackEndState.h"
#include "Code/Units/Displacer/Behaviour/DisplacerAttackStartState.h"
#include "Code/Units/Displacer/Behaviour/DisplacerDeadState.h"
#include "Code/Units/Displacer/Behaviour/DisplacerHitState.h"
#include "Code/Units/Displacer/Behaviour/DisplacerHurtState.h"
#include "Code/Units/Displacer/Behaviour/DisplacerIdleState.h"
#include "Code/Units/Displacer/Behaviour/DisplacerJogging.h"
#include "Code/Units/Displacer/DisplacerController.h"
#include "Scene/Arena/DisplacerTuning.h"
#include "Scene/GameLayers.h"
#include "Scene/SceneKit.h"
#include "Scene/SortingLayers.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"

namespace {} // namespace

// Puts together one displacer at `at` and hands back its controller. The root gets its body,
// collider and art first, then child objects for sound sources and probe points, then the
// controller with its hit points, and last the state components. No turn is set, so local +x,
// where the eye and strike point lie, is also its world right. The object is switched off as the
// closing step, so whoever holds the returned controller has to activate its object before it does
// anything in the arena.
DisplacerController& DisplacerPrefab::Build(engine::Scene& scene, glm::vec3 at) {
    using T = DisplacerTuning;
    engine::GameObject& root = scene.CreateObject("Displacer");
    root.SetTag("Mobs");
    root.SetLayer(GameLayers::Number(GameLayer::Enemy));
    root.SetLocalPosition(at);
    // It stands and runs on the floor: turning would tip it over.
    auto& body = root.AddComponent<engine::Rigidbody>();
    body.SetGravityScale(3);
    body.SetConstraints(engine::RigidbodyConstraints::FreezeRotation);
    // The offset is half the height, so the box spans y 0 to 1.5 and x -0.5 to 0.5 with the pivot
    // at its feet. That is why `at` has to be a point on the floor, not the middle of the body.
    SceneKit::Box(root, {T::kBodyWidth, T::kBodyHeight}, {0, T::kBodyHeight * 0.5f});
    root.AddComponent<engine::SpriteRenderer>().sortingLayer = SortingLayers::Enemies;
    root.AddComponent<engine::Animator>().LoadController("Animators/Displacer");
    SceneKit::Child(root, "Move").AddComponent<engine::AudioSource>().outputBus = "bus:/SFX/Enemies";
    SceneKit::Child(root, "Action").AddComponent<engine::AudioSource>().outputBus = "bus:/SFX/Enemies";
    SceneKit::Child(root, "Eya", {T::kEyaX, T::kEyaY, 0}).AddComponent<Eya>();
    SceneKit::Child(root, "Foot", {0, 0.05f, 0}).AddComponent<Foot>();
    // At 0.55 ahead this lies 0.05 outside the box's front face at 0.5. Widening the body means
    // moving this point too, or the blow would land inside it.
    SceneKit::Child(root, "StrikePoint", {T::kStrikeX, T::kStrikeY, 0}).AddComponent<StrikePoint>();
    auto& controller = root.AddComponent<DisplacerController>();
    // The assignment runs right to left, so both fields take the same value and it starts at full
    // health.
    controller.hp = controller.maxHp = T::kHp;
    root.AddComponent<DisplacerIdleState>();
    root.AddComponent<DisplacerAttackStartState>();
    root.AddComponent<DisplacerAttackActionState>();
    root.AddComponent<DisplacerJogging>();
    root.AddComponent<DisplacerAttackEndState>();
    root.AddComponent<DisplacerHurtState>();
    root.AddComponent<DisplacerHitState>();
    root.AddComponent<DisplacerDeadState>();
    root.AddComponent<NPC_Displacer>();
    root.SetActive(false);
    return controller;
}
