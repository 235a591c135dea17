// SPDX-License-Identifier: GPL-3.0-or-later
#include "Scene/Arena/NecromantPrefab.h"

#include "Code/Boolets/FlyingSkull.h"
#include "Code/Flags/BooletPoint.h"
#include "Code/Flags/Eya.h"
#include "Code/Flags/Foot.h"
#include "Code/Flags/StrikePoint.h"
#include "Code/Sound/NPC_NECROMANT.h"
#include "Code/Units/Necromant/Behaviour/AttackState.h"
#include "Code/Units/Necromant/Behaviour/BackToConsoleState.h"
#include "Code/Units/Necromant/Behaviour/BackToThePlatformState.h"
#include "Code/Units/Necromant/Behaviour/CheckDownSidePlatformState.h"
#include "Code/Units/Necromant/Behaviour/DeathState.h"
#include "Code/Units/Necromant/Behaviour/DisableBoneProtectionState.h"
#include "Code/Units/Necromant/Behaviour/HitState.h"
#include "Code/Units/Necromant/Behaviour/IdleState.h"
#include "Code/Units/Necromant/Behaviour/NecromantHurtState.h"
#include "Code/Units/Necromant/Behaviour/PhaseOneActionFor.h"
#include "Code/Units/Necromant/Behaviour/PhaseOneActionOne.h"
#include "Code/Units/Necromant/Behaviour/PhaseOneActionSecond.h"
#include "Code/Units/Necromant/Behaviour/PhaseOneActionThird.h"
#include "Code/Units/Necromant/Behaviour/PhaseTwoActionFifth.h"
#include "Code/Units/Necromant/Behaviour/PhaseTwoActionFourth.h"
#include "Code/Units/Necromant/Behaviour/PhaseTwoActionOne.h"
#include "Code/Units/Necromant/Behaviour/PhaseTwoActionSixth.h"
#include "Code/Units/Necromant/Behaviour/PhaseTwoActionThird.h"
#include "Code/Units/Necromant/Behaviour/PhaseTwoActionTwo.h"
#include "Code/Units/Necromant/Behaviour/PlaySpawnSkeletonsAnimationState.h"
#include "Code/Units/Necromant/Behaviour/RunState.h"
#include "Code/Units/Necromant/Behaviour/SecondActivateConsoleState.h"
#include "Code/Units/Necromant/Behaviour/SpawnSkeletonsState.h"
#include "Code/Units/Necromant/Behaviour/StartSpawnSkeletonsState.h"
#include "Code/Units/Necromant/Behaviour/TempIdleState.h"
#include "Code/Units/Necromant/NecromantControler.h"
#include "Scene/Arena/ArenaTuning.h"
#include "Scene/GameLayers.h"
#include "Scene/SceneKit.h"
#include "Scene/SortingLayers.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PolygonCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"

namespace {

// Builds the boss in place, and separately supplies the recipe for its flying skulls.
// NecromantPrefab::Build makes the root, its hull and its child points first, because the
// controller is then given the addresses of several of them, and the states follow through
// AddStates, which adds one component per listed type from left to right. The summon template
// passes through to the controller, and the caller gets handles to the boss, its controller and
// its bone protection. FlyingSkullTemplate builds nothing itself: it returns a function that fits
// out whatever root it is called with.
template <class... States> void AddStates(engine::GameObject& root) {
    (root.AddComponent<States>(), ...);
}

} // namespace

NecromantPrefab::Built NecromantPrefab::Build(engine::Scene& scene,
                                              engine::Handle<engine::GameObject> summon) {
    engine::GameObject& root = scene.CreateObject("Necromant");
    root.SetTag("Mobs");
    root.SetLayer(GameLayers::Number(GameLayer::Enemy));
    // This is 7 right of the arena's centre, while the player arrives 11 left of it. With the half
    // turn that follows, local +x points to world left, so the points placed ahead of the body
    // below lie on the player's side.
    root.SetPosition({ArenaTuning::kNecromantStart.x, ArenaTuning::kNecromantStart.y, 0});
    // It waits facing the way the player comes in from.
    root.SetEulerAngles({0, 180, 0});
    root.AddComponent<engine::SpriteRenderer>().sortingLayer = SortingLayers::Enemies;
    root.AddComponent<engine::Animator>().LoadController("Animators/Necromant");
    // Its body narrows to its foot: a body balanced on a ledge's very edge, its foot over the
    // drop, would never count as landed and its death would never open the way out; narrowed,
    // it slides off the edge instead.
    const float half = kBodySize.x / 2;
    // Six corners, counter-clockwise from the left of the foot: 0.2 wide at the ground, 0.8 wide
    // from the hips up. Each lower side rises 0.45 over 0.3 sideways, a slope of 1.5, so a ledge's
    // corner could hold the body there only with a friction coefficient of 1.5 or more. Widening
    // the foot or lowering the hips flattens that slope.
    root.AddComponent<engine::PolygonCollider>(std::vector<glm::vec2>{{-kFootHalfWidth, 0},
                                                                      {kFootHalfWidth, 0},
                                                                      {half, kHipHeight},
                                                                      {half, kBodySize.y},
                                                                      {-half, kBodySize.y},
                                                                      {-half, kHipHeight}});
    auto& body = root.AddComponent<engine::Rigidbody>();
    // An impulse divided by mass gives the launch speed, so 8 and 10 become 10 and 12.5 here.
    // Height grows with the square of that speed: going back to a mass of 1 would cut each jump to
    // about 64 percent, with platform tops at 3 and 6 to reach.
    body.SetMass(kMass);
    body.SetConstraints(engine::RigidbodyConstraints::FreezeRotation);
    SceneKit::Child(root, "Move").AddComponent<engine::AudioSource>().outputBus = "bus:/SFX/Enemies";
    SceneKit::Child(root, "Action").AddComponent<engine::AudioSource>().outputBus = "bus:/SFX/Enemies";
    // Standing on the floor, the eye is at 1.2 and the consoles' undersides at 3.9, a gap of 2.7
    // within the 2.91 that ArenaTuning allows. An eye lower than 0.99 would break that limit.
    SceneKit::Child(root, "Eya", kEye).AddComponent<Eya>();
    SceneKit::Child(root, "Foot", {0, 0, 0}).AddComponent<Foot>();
    SceneKit::Child(root, "StrikePoint", kStrike).AddComponent<StrikePoint>();
    SceneKit::Child(root, "BooletPoint", kRelease).AddComponent<BooletPoint>();
    // The body's front is at 0.4, so a summoned skeleton appears 0.7 clear of it, its feet just
    // above the ground the boss stands on.
    engine::GameObject& summonAt = SceneKit::Child(root, "SpawnSkeletonPoint", kSummonAt);
    engine::GameObject& obstacle = SceneKit::Child(root, "ObstacleCheckPoint", {0.6f, 0.3f, 0});
    // On level ground this point is 0.2 inside the floor, and past an edge it hangs in open air.
    // Platforms are 0.5 thick, so going deeper than that would put it beneath a platform the boss
    // is standing on.
    engine::GameObject& pit = SceneKit::Child(root, "PitCheckPoint", {0.6f, -0.2f, 0});

    // Half the body's height of 1.8, so the bones are centred on it.
    engine::GameObject& bones = SceneKit::Child(root, "BoneProtection", {0, 0.9f, 0});
    auto& bonesArt = bones.AddComponent<engine::SpriteRenderer>();
    bonesArt.sortingLayer = SortingLayers::Enemies;
    // Body and bones share a sorting layer; the higher order draws the bones over the body.
    bonesArt.sortingOrder = 1;
    bones.AddComponent<engine::Animator>().LoadController("Animators/BoneProtection");
    bones.SetActive(false);

    auto& c = root.AddComponent<NecromantControler>();
    c.hp = c.maxHp = kHp;
    c.PhaseOneIteration = kPhaseOneBlows;
    c.boneProtection = &bones;
    // The handle is moved out here, so `summon` must not be read after this line.
    c.SpawnUnit = std::move(summon);
    c.SpawnSkeletonPoint = &summonAt;
    c.obstacleCheckPoint = &obstacle;
    c.pitCheckPoint = &pit;
    // Each state has to be named here and its header included, since the template needs the
    // complete type to add it.
    AddStates<IdleState, TempIdleState, AttackState, HitState, DeathState, PhaseOneActionOne,
              PhaseOneActionSecond, PhaseOneActionThird, PhaseOneActionFor, PhaseTwoActionOne,
              PhaseTwoActionTwo, PhaseTwoActionThird, PhaseTwoActionFourth, PhaseTwoActionFifth,
              PhaseTwoActionSixth, BackToConsoleState, SecondActivateConsoleState, RunState,
              CheckDownSidePlatformState, BackToThePlatformState, DisableBoneProtectionState,
              NecromantHurtState, StartSpawnSkeletonsState, PlaySpawnSkeletonsAnimationState,
              SpawnSkeletonsState>(root);
    root.AddComponent<NPC_NECROMANT>();
    // Filled by position, so this order has to follow the fields of Built.
    return {&root, &c, &bones};
}

engine::Factory NecromantPrefab::FlyingSkullTemplate() {
    // The lambda captures nothing and uses only constants, so it can be kept and called long after
    // this method returns. It sets no position or direction, which is left to whoever launches a
    // skull.
    return [](engine::GameObject& root) {
        root.SetLayer(GameLayers::Number(GameLayer::Boolet));
        root.AddComponent<engine::SpriteRenderer>().sortingLayer = SortingLayers::Shots;
        root.AddComponent<engine::Animator>().LoadController("Animators/FlyingSkull");
        SceneKit::Trigger(root, {0.5f, 0.5f}, {0, 0});
        auto& skull = root.AddComponent<FlyingSkull>();
        skull.speed = kSkullSpeed;
        // These two points mark opposite corners of the 0.5 square trigger above, at -0.25 and
        // 0.25 on both axes. Resize one and the other has to follow.
        skull.leftBottom = &SceneKit::Child(root, "LeftBottom", {-0.25f, -0.25f, 0});
        skull.rightTop = &SceneKit::Child(root, "RightTop", {0.25f, 0.25f, 0});
    };
}
