// SPDX-License-Identifier: GPL-3.0-or-later
#include "Scene/Enemies/EnemyPieces.h"

#include "Code/Boolets/MinotaurBoolet.h"
#include "Code/Flags/BooletPoint.h"
#include "Code/Flags/Eya.h"
#include "Code/Flags/Foot.h"
#include "Code/Flags/StrikePoint.h"
#include "Code/Sound/Minotaur_boolet_destroy.h"
#include "Code/Sound/NPC_cyborg.h"
#include "Code/Sound/NPC_minotaur.h"
#include "Code/Units/Cyborg/Behaviour/CyborgStateAttack.h"
#include "Code/Units/Cyborg/Behaviour/CyborgStateDeath.h"
#include "Code/Units/Cyborg/Behaviour/CyborgStateIdle.h"
#include "Code/Units/Cyborg/Behaviour/CyborgStateJump.h"
#include "Code/Units/Cyborg/Behaviour/CyborgStateRun.h"
#include "Code/Units/Cyborg/CyborgControler.h"
#include "Code/Units/Minotaur/Behaviour/MinotaurStateAttack.h"
#include "Code/Units/Minotaur/Behaviour/MinotaurStateDeath.h"
#include "Code/Units/Minotaur/Behaviour/MinotaurStateIdle.h"
#include "Code/Units/Minotaur/Behaviour/MinotaurStateRangeAttack.h"
#include "Code/Units/Minotaur/MinotaurControler.h"
#include "Code/World/ObjectMove.h"
#include "Code/World/Skiner.h"
#include "Scene/Enemies/EnemyTuning.h"
#include "Scene/GameLayers.h"
#include "Scene/SceneKit.h"
#include "Scene/SortingLayers.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"

namespace {

// Makes the recipes for two kinds of enemy and their shots. Each public method builds nothing
// itself: it returns a function that later fits out the object handed to it, so one recipe can
// serve many copies. An enemy's recipe sets tag, layer and facing, adds the body and the shared
// parts, then the states, and last the controller, which is given its tuning values, check points
// and sounds. The shots share one projectile class and differ in size, speed and look.
constexpr const char* kBus = "bus:/SFX/Enemies";

// Without an audio system the result is an empty clip, so the enemies can still be built when the
// engine runs without sound.
engine::AudioClip Clip(engine::GameObject& root, const char* path) {
    engine::AudioSystem* audio = root.scene().engine().GetSystem<engine::AudioSystem>();
    return audio ? audio->GetClip(path) : engine::AudioClip{};
}

// The parts every enemy has: its look and animator on its own object (its animation events
// reach its controller there), its sound sources, eye, foot, strike point and firing point.
void UnitKit(engine::GameObject& root, const char* controller, glm::vec3 eye, glm::vec3 strike,
             glm::vec3 shot) {
    root.AddComponent<engine::SpriteRenderer>().sortingLayer = SortingLayers::Enemies;
    root.AddComponent<engine::Animator>().LoadController(controller);
    SceneKit::Child(root, "Move").AddComponent<engine::AudioSource>().outputBus = kBus;
    SceneKit::Child(root, "Action").AddComponent<engine::AudioSource>().outputBus = kBus;
    // These points are in the root's own space and turn with it: a strike point at x 0.5 lies 0.5
    // to the left of a root turned 180 degrees about y.
    SceneKit::Child(root, "Eya", eye).AddComponent<Eya>();
    SceneKit::Child(root, "Foot", {0, 0.05f, 0}).AddComponent<Foot>();
    SceneKit::Child(root, "StrikePoint", strike).AddComponent<StrikePoint>();
    SceneKit::Child(root, "BooletPoint", shot).AddComponent<BooletPoint>();
}

void ShotArea(AbstractProjectile& shot, glm::vec2 half) {
    engine::GameObject& root = shot.gameObject();
    shot.leftBottom = &SceneKit::Child(root, "LeftBottom", {-half.x, -half.y, 0});
    shot.rightTop = &SceneKit::Child(root, "RightTop", {half.x, half.y, 0});
}

} // namespace

engine::Factory EnemyPieces::Cyborg() {
    return [](engine::GameObject& root) {
        using T = EnemyTuning;
        root.SetTag("Mobs");
        root.SetLayer(GameLayers::Number(GameLayer::Cyborg));
        // Laid ahead of the player, it faces back down the street.
        root.SetLocalEulerAngles({0, 180, 0});
        // The cyborg falls and jumps by physics, so it needs a body with gravity; its rotation is
        // frozen so that a knock against an edge cannot tip it over.
        auto& body = root.AddComponent<engine::Rigidbody>();
        body.SetGravityScale(T::kCyborgGravityScale);
        body.SetConstraints(engine::RigidbodyConstraints::FreezeRotation);
        // The box is raised by half its height, which puts its bottom edge on the root's position:
        // the root is where the feet are.
        SceneKit::Box(root, {T::kCyborgBodyWidth, T::kCyborgBodyHeight}, {0, T::kCyborgBodyHeight * 0.5f});
        UnitKit(root, "Animators/Cyborg", {0.2f, 1.2f, 0}, {0.5f, 1.0f, 0}, {0.6f, T::kCyborgShotHeight, 0});
        // The kill triggers are met by a sense of its own, which stays while the body's box is
        // switched off to drop through a platform; on a layer the player's blows never search.
        engine::GameObject& sense = SceneKit::Child(root, "DeathSense");
        sense.SetLayer(GameLayers::Number(GameLayer::Default));
        // Centred at 0.9 and 1.6 high, it spans 0.1 to 1.7 above the feet, so it stays just clear
        // of the floor stood on.
        SceneKit::Trigger(sense, {0.6f, 1.6f}, {0, 0.9f});
        root.AddComponent<NPC_cyborg>();
        root.AddComponent<CyborgStateIdle>();
        root.AddComponent<CyborgStateRun>();
        root.AddComponent<CyborgStateJump>();
        root.AddComponent<CyborgStateAttack>();
        root.AddComponent<CyborgStateDeath>();
        auto& c = root.AddComponent<CyborgControler>();
        c.hp = c.maxHp = T::kCyborgHp;
        c.jumpPower = T::kCyborgJumpPower;
        c.flor = T::kCyborgFlor;
        // Both points lie 0.9 ahead of the way it faces. This one is at 0.5 above the feet, to
        // meet a block; the pit's is 0.3 below them, inside the ground while there is any and in
        // empty air over a gap.
        c.obstacleCheckPoint = &SceneKit::Child(root, "ObstacleCheckPoint", {0.9f, 0.5f, 0});
        c.pitCheckPoint = &SceneKit::Child(root, "PitCheckPoint", {0.9f, -0.3f, 0});
        c.jump = Clip(root, "clip:/Cyborg/jump");
        c.audioAttackFirst = Clip(root, "clip:/Cyborg/attack");
        c.audioDeath = Clip(root, "clip:/Cyborg/death");
    };
}

// The floor is captured by value, so each returned recipe keeps its own after this call has ended.
// Unlike the cyborg, the minotaur is given no Rigidbody here, only ObjectMove.
engine::Factory EnemyPieces::Minotaur(float flor) {
    return [flor](engine::GameObject& root) {
        using T = EnemyTuning;
        root.SetTag("Mobs");
        root.SetLayer(GameLayers::Number(GameLayer::Enemy));
        root.SetLocalEulerAngles({0, 180, 0});
        root.AddComponent<ObjectMove>();
        SceneKit::Box(root, {T::kMinotaurBodyWidth, T::kMinotaurBodyHeight},
                      {0, T::kMinotaurBodyHeight * 0.5f});
        UnitKit(root, "Animators/Minotaur", {0.4f, 1.1f, 0}, {0.9f, 1.0f, 0},
                {0.9f, T::kMinotaurShotHeight, 0});
        root.AddComponent<Skiner>();
        root.AddComponent<NPC_minotaur>();
        // A floor of 0 is the street itself, where no ledge is needed.
        if (flor > 0) {
            // Above the street it stands on a ledge of its own.
            SceneKit::Sprite(root, "Ledge", "Sprites/Enemies/Minotaur/Ledge", SortingLayers::Enemies,
                             {0, 0, 0.1f});
        }
        auto& idle = root.AddComponent<MinotaurStateIdle>();
        // One constant starts both timers, so they agree until the state changes them.
        idle.firstRangeAttackTimer = idle.rangeAttackTimer = T::kFirstRangeAttack;
        root.AddComponent<MinotaurStateAttack>();
        root.AddComponent<MinotaurStateRangeAttack>();
        root.AddComponent<MinotaurStateDeath>();
        auto& c = root.AddComponent<MinotaurControler>();
        c.hp = c.maxHp = T::kMinotaurHp;
        c.flor = flor;
        // The two points are opposite corners of the reach, from 0.1 above the feet to kReachTop
        // and equally wide to both sides. Their names hold in the root's own space: with the root
        // turned by 180 degrees, the left one lies on the right in the world, and the width
        // covered stays the same.
        c.leftCheckPoint = &SceneKit::Child(root, "LeftCheckPoint", {-T::kReach, 0.1f, 0});
        c.rightCheckPoint = &SceneKit::Child(root, "RightCheckPoint", {T::kReach, T::kReachTop, 0});
        c.audioDeath = Clip(root, "clip:/Minotaur/death");
        c.audioSwordDeath = Clip(root, "clip:/Minotaur/swordDeath");
    };
}

engine::Factory EnemyPieces::MinotaurBoolet() {
    return [](engine::GameObject& root) {
        root.SetLayer(GameLayers::Number(GameLayer::Boolet));
        root.AddComponent<engine::SpriteRenderer>().sortingLayer = SortingLayers::Shots;
        root.AddComponent<engine::Animator>().LoadController("Animators/MinotaurBoolet");
        root.AddComponent<Skiner>();
        root.AddComponent<Minotaur_boolet_destroy>();
        SceneKit::Trigger(root, {0.5f, 0.3f}, {0, 0});
        // The leading colons are needed: inside this class the bare name means the method of the
        // same name, not the projectile.
        auto& shot = root.AddComponent<::MinotaurBoolet>();
        shot.speed = EnemyTuning::kMinotaurShotSpeed;
        ShotArea(shot, {0.25f, 0.15f});
    };
}

engine::Factory EnemyPieces::CyborgBoolet() {
    return [](engine::GameObject& root) {
        root.SetLayer(GameLayers::Number(GameLayer::Boolet));
        root.AddComponent<engine::SpriteRenderer>().sortingLayer = SortingLayers::Shots;
        root.AddComponent<engine::Animator>().LoadController("Animators/CyborgBoolet");
        SceneKit::Trigger(root, {0.4f, 0.2f}, {0, 0});
        // The cyborg's shot is the same projectile class as the minotaur's, so a change to that
        // class alters both. It has a smaller trigger and a speed of its own, and goes without the
        // Skiner and the destroy sound's component.
        auto& shot = root.AddComponent<::MinotaurBoolet>();
        shot.speed = EnemyTuning::kCyborgShotSpeed;
        ShotArea(shot, {0.2f, 0.1f});
    };
}
