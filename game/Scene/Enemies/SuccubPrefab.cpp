// SPDX-License-Identifier: GPL-3.0-or-later
#include "Scene/Enemies/SuccubPrefab.h"

#include "Code/Flags/Eya.h"
#include "Code/Flags/Foot.h"
#include "Code/Sound/NPC_succub.h"
#include "Code/Units/Succub/Behaviour/SuccubStateAttack.h"
#include "Code/Units/Succub/Behaviour/SuccubStateDie.h"
#include "Code/Units/Succub/Behaviour/SuccubStateIdle.h"
#include "Code/Units/Succub/Behaviour/SuccubStateRevers.h"
#include "Code/Units/Succub/Behaviour/SuccubStateRun.h"
#include "Code/Units/Succub/SuccubControler.h"
#include "Scene/Enemies/SuccubTuning.h"
#include "Scene/SceneKit.h"
#include "Scene/SortingLayers.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/SpriteRenderer.h"

namespace {} // namespace

// Returns a function that turns an empty root object into a complete unit: tag, layer and facing
// first, then picture, body, sound sources and marker children, and last the controller with its
// five states. The function captures nothing, so each object it runs on gets the same starting
// values and children of its own.
engine::Factory SuccubPrefab::Template() {
    return [](engine::GameObject& root) {
        root.SetTag("Mobs");
        // The number is the controller's own constant, so the layer set here and the one the
        // controller takes for a live unit cannot drift apart.
        root.SetLayer(SuccubControler::kLiveLayer);
        // Drawn at the placing point, right of the street's middle: it must face left to sweep in.
        root.SetEulerAngles({0, 180, 0});
        root.AddComponent<engine::SpriteRenderer>().sortingLayer = SortingLayers::Enemies;
        root.AddComponent<engine::Animator>().LoadController("Animators/Succub");
        // With no offset, a height of 1.8 reaches 0.9 above and 0.9 below the position, which is
        // why Foot sits at -0.9: on the body's lower edge.
        SceneKit::Box(root, {SuccubTuning::kBodyWidth, SuccubTuning::kBodyHeight}, {0, 0});
        SceneKit::Child(root, "Move").AddComponent<engine::AudioSource>().outputBus = "bus:/SFX/Enemies";
        SceneKit::Child(root, "Action").AddComponent<engine::AudioSource>().outputBus = "bus:/SFX/Enemies";
        SceneKit::Child(root, "Eya", {0.3f, 0.55f, 0}).AddComponent<Eya>();
        SceneKit::Child(root, "Foot", {0, -0.9f, 0}).AddComponent<Foot>();
        auto& controler = root.AddComponent<SuccubControler>();
        // Both get the same value, so the unit starts at full health.
        controler.hp = controler.maxHp = SuccubTuning::kHp;
        controler.speed = SuccubTuning::kSpeed;
        root.AddComponent<SuccubStateIdle>();
        root.AddComponent<SuccubStateRun>();
        root.AddComponent<SuccubStateRevers>();
        root.AddComponent<SuccubStateAttack>();
        root.AddComponent<SuccubStateDie>();
        root.AddComponent<NPC_succub>();
    };
}
