// SPDX-License-Identifier: GPL-3.0-or-later
#include "Scene/Player/PlayerPrefab.h"

#include "Code/Boolets/Boolet.h"
#include "Code/Boolets/Wave.h"
#include "Code/Camera/CameraEffect.h"
#include "Code/Camera/FlashScript.h"
#include "Code/Flags/DronFlyPoint.h"
#include "Code/Flags/Eya.h"
#include "Code/Flags/Foot.h"
#include "Code/Flags/Shield.h"
#include "Code/Flags/StrikePoint.h"
#include "Code/Flags/WavePoint.h"
#include "Code/Sound/PC.h"
#include "Code/Units/Player/Behaviour/DroneStateIdle.h"
#include "Code/Units/Player/Behaviour/DroneStateRes.h"
#include "Code/Units/Player/Behaviour/DroneStateShoot.h"
#include "Code/Units/Player/Behaviour/DroneStateTargeting.h"
#include "Code/Units/Player/Behaviour/PlayerStateAttack.h"
#include "Code/Units/Player/Behaviour/PlayerStateDeath.h"
#include "Code/Units/Player/Behaviour/PlayerStateDronAttack.h"
#include "Code/Units/Player/Behaviour/PlayerStateIdle.h"
#include "Code/Units/Player/Behaviour/PlayerStateJump.h"
#include "Code/Units/Player/Behaviour/PlayerStateRun.h"
#include "Code/Units/Player/Behaviour/PlayerStateSquat.h"
#include "Code/Units/Player/Behaviour/PlayerStateWaveAttack.h"
#include "Code/Units/Player/Dron.h"
#include "Code/Units/Player/DronAnimatorHelper.h"
#include "Code/Units/Player/HurtWindow.h"
#include "Code/Units/Player/PlayerControler.h"
#include "Code/Units/Player/UltyScripts.h"
#include "Code/World/Skiner.h"
#include "Scene/GameLayers.h"
#include "Scene/Player/PlayerTuning.h"
#include "Scene/Player/SpeechCloud.h"
#include "Scene/SceneKit.h"
#include "Scene/SortingLayers.h"
#include "Scene/Street/StreetTuning.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"

namespace {

// Builds the player and its drone as two separate units, along with the templates of their shots.
// The templates come first, because the player's controller and the drone keep pointers to them.
// Each unit then gets its children, its states and its main component, and at the end the player
// is given its drone. The small helpers cover what the units or the shots have in common: an
// animated child, the sound sources with eye and foot, and the corners of a shot's area.
engine::GameObject& Animated(engine::GameObject& parent, const char* name, const char* controller,
                             int sortingLayer, glm::vec3 at = {0, 0, 0}) {
    engine::GameObject& o = SceneKit::Child(parent, name, at);
    o.AddComponent<engine::SpriteRenderer>().sortingLayer = sortingLayer;
    o.AddComponent<engine::Animator>().LoadController(controller);
    return o;
}

// The sound sources every unit has, and its eye and foot.
void UnitKit(engine::GameObject& root, glm::vec3 eye, glm::vec3 foot) {
    // The drone goes through here as well, so the sounds of both units are mixed on the player's
    // bus.
    SceneKit::Child(root, "Move").AddComponent<engine::AudioSource>().outputBus = "bus:/SFX/Player";
    SceneKit::Child(root, "Action").AddComponent<engine::AudioSource>().outputBus = "bus:/SFX/Player";
    SceneKit::Child(root, "Eya", eye).AddComponent<Eya>();
    SceneKit::Child(root, "Foot", foot).AddComponent<Foot>();
}

// Marks the shot's area by two opposite corners, lower left and upper right, measured from the
// shot's own position. Being children, they move and turn along with it.
void ShotArea(AbstractProjectile& shot, glm::vec2 from, glm::vec2 to) {
    engine::GameObject& root = shot.gameObject();
    shot.leftBottom = &SceneKit::Child(root, "LeftBottom", {from.x, from.y, 0});
    shot.rightTop = &SceneKit::Child(root, "RightTop", {to.x, to.y, 0});
}

} // namespace

// The template carries the speed, the look and the area, so a change here reaches whatever is
// copied from it. Unlike the drone's shot it has a tag of its own.
engine::GameObject& PlayerPrefab::WaveTemplate(engine::Scene& scene, engine::GameObject* parent) {
    return scene.CreateTemplate(
        "Wave",
        [](engine::GameObject& root) {
            root.SetTag("Wave");
            auto& renderer = root.AddComponent<engine::SpriteRenderer>();
            renderer.sortingLayer = SortingLayers::Shots;
            root.AddComponent<engine::Animator>().LoadController("Animators/Wave");
            auto& wave = root.AddComponent<Wave>();
            wave.speed = PlayerTuning::kWaveSpeed;
            // The area is 1.2 wide and 2.2 high, a little more of it above the position than
            // below.
            ShotArea(wave, {-0.6f, -1.0f}, {0.6f, 1.2f});
        },
        parent);
}

// Made in the same way as the wave, but with a Boolet, a flatter area of 0.7 by 0.3 and twice the
// speed: 18 against 9.
engine::GameObject& PlayerPrefab::DronLaserTemplate(engine::Scene& scene, engine::GameObject* parent) {
    return scene.CreateTemplate(
        "DronLaser",
        [](engine::GameObject& root) {
            auto& renderer = root.AddComponent<engine::SpriteRenderer>();
            renderer.sortingLayer = SortingLayers::Shots;
            root.AddComponent<engine::Animator>().LoadController("Animators/DronLaser");
            auto& shot = root.AddComponent<Boolet>();
            shot.speed = PlayerTuning::kDronShotSpeed;
            ShotArea(shot, {-0.35f, -0.15f}, {0.35f, 0.15f});
        },
        parent);
}

// Returns pointers to the two finished objects. The controller is not complete yet: the joystick
// and the screen flash belong to canvases built later, and GameScene::Build fills them in.
PlayerPrefab::Built PlayerPrefab::Build(engine::Scene& s) {
    engine::GameObject& templates = s.CreateObject("Player Templates");
    engine::GameObject& wave = WaveTemplate(s, &templates);
    engine::GameObject& laser = DronLaserTemplate(s, &templates);

    engine::GameObject& player = s.CreateObject("Player");
    player.SetTag("Player");
    player.SetLayer(GameLayers::Number(GameLayer::Player));
    // The body's lower edge is at the object's position, so the extra 0.05 starts it just clear of
    // the ground instead of touching or overlapping it; gravity closes the gap.
    player.SetLocalPosition({StreetTuning::kPlayerStartX, StreetTuning::kGroundY + 0.05f, 0});
    auto& body = player.AddComponent<engine::Rigidbody>();
    body.SetMass(PlayerTuning::kMass);
    body.SetGravityScale(PlayerTuning::kGravityScale);
    // Without this a contact off the centre could tip the box over, and the picture and all
    // markers would turn with it.
    body.SetConstraints(engine::RigidbodyConstraints::FreezeRotation);
    // The offset of half the height, 0.85, lifts the box so that it spans 0 to 1.7 above the
    // position: the player's origin is at its feet.
    player.AddComponent<engine::BoxCollider>(glm::vec2{PlayerTuning::kBodyWidth, PlayerTuning::kBodyHeight},
                                             glm::vec2{0, PlayerTuning::kBodyHeight * 0.5f});
    // First among the children: the unit's animator and sprite are the first found there.
    engine::GameObject& visual = Animated(player, "Visual", "Animators/Man", SortingLayers::Player);
    visual.AddComponent<Skiner>();
    // Its controller does not exist yet; the pointer is filled in further down, after
    // PlayerControler has been added.
    auto& ulty = visual.AddComponent<UltyScripts>();

    UnitKit(player, {0.25f, 1.45f, 0}, {0, 0.05f, 0});

    engine::GameObject& strike = SceneKit::Child(player, "StrikePoint");
    auto& area = strike.AddComponent<StrikePoint>();
    // Two opposite corners of the sword's area: 0.2 to 1.6 ahead and 0.2 to 1.9 up, so it ends 0.2
    // above the 1.7 high body. As children they turn with the player, which keeps the area in
    // front.
    area.pointA = &SceneKit::Child(strike, "PointA", {PlayerTuning::kSwordFrom, 0.2f, 0});
    area.pointB = &SceneKit::Child(strike, "PointB", {PlayerTuning::kSwordTo, 1.9f, 0});

    // The shield covers the body; it starts hidden (the unit hides it when created).
    engine::GameObject& shield = Animated(player, "Shield", "Animators/Shield", SortingLayers::Foreground);
    // A child does not take over its parent's tag or layer, so both are set again; this way a
    // search for the player's layer can find the shield too.
    shield.SetTag("Player");
    shield.SetLayer(GameLayers::Number(GameLayer::Player));
    // Centred at 1.0 with a height of 2.1, it spans -0.05 to 2.05, and its width leaves 0.25 on
    // each side of the body, so the body lies wholly inside.
    auto& shieldBox = shield.AddComponent<engine::BoxCollider>(glm::vec2{1.1f, 2.1f}, glm::vec2{0, 1.0f});
    // A trigger reports overlaps but pushes nothing. A solid box would make the player wider and
    // taller against walls and ground.
    shieldBox.SetTrigger(true);
    shield.AddComponent<Shield>();

    SceneKit::Child(player, "WavePoint", {1.0f, 0.9f, 0}).AddComponent<WavePoint>();
    SceneKit::Child(player, "DronFlyPoint", {-0.9f, 2.3f, 0}).AddComponent<DronFlyPoint>();

    player.AddComponent<PC>();
    player.AddComponent<PlayerStateIdle>();
    player.AddComponent<PlayerStateRun>();
    player.AddComponent<PlayerStateJump>();
    player.AddComponent<PlayerStateSquat>();
    player.AddComponent<PlayerStateAttack>();
    player.AddComponent<PlayerStateWaveAttack>();
    player.AddComponent<PlayerStateDronAttack>();
    player.AddComponent<PlayerStateDeath>();
    // Added after the markers, the shield and the states, so that whatever the controller looks up
    // on creation is already there.
    auto& controler = player.AddComponent<PlayerControler>();
    player.AddComponent<HurtWindow>();
    // The player starts at full health. HudCanvas::kHearts is a separate constant with the same
    // value, 3: when one changes the other must follow, or the row of hearts no longer matches the
    // hit points.
    controler.hp = controler.maxHp = PlayerTuning::kHp;
    controler.speed = PlayerTuning::kSpeed;
    controler.jumpPower = PlayerTuning::kJumpPower;
    controler.wave = &wave;
    // The speech cloud's tail points down at the head.
    SpeechCloud::Build(s, player, {0.2f, 2.05f, 0});
    // An engine without an audio system is allowed: the jump clip then stays unset and the rest is
    // built as usual.
    if (auto* audio = s.engine().GetSystem<engine::AudioSystem>())
        controler.jump = audio->GetClip("clip:/Player/jump");
    ulty.controler = &controler;

    // The camera's effects (the ultimate's shake, the areas' regions); the screen's flash comes
    // with the effects canvas.
    controler.cameraEffect = &s.CreateObject("Camera Effects").AddComponent<CameraEffect>();

    // The drone: a unit of its own that follows the player's fly point.
    engine::GameObject& dron = s.CreateObject("Dron");
    // The same offset as the DronFlyPoint marker, so the drone starts where it is meant to hover.
    // The two are written out separately and have to be changed together.
    dron.SetLocalPosition(player.localPosition() + glm::vec3(-0.9f, 2.3f, 0));
    // Here the origin is the drone's middle and not its feet: the eye is level with it and the
    // foot 0.3 below.
    UnitKit(dron, {0.2f, 0, 0}, {0, -0.3f, 0});
    // It shares the player's sorting layer, and the small step in z sets its picture apart in
    // depth.
    engine::GameObject& look =
        Animated(dron, "DronVisual", "Animators/Dron", SortingLayers::Player, {0, 0, -0.1f});
    look.AddComponent<DronAnimatorHelper>();
    dron.AddComponent<PC>();
    dron.AddComponent<DroneStateIdle>();
    dron.AddComponent<DroneStateTargeting>();
    dron.AddComponent<DroneStateShoot>();
    dron.AddComponent<DroneStateRes>();
    auto& drone = dron.AddComponent<Dron>();
    drone.dronFlySpeed = PlayerTuning::kDronFlySpeed;
    drone.laser = &laser;
    drone.laserPoint = &SceneKit::Child(dron, "LaserPoint", {0.6f, 0, 0});
    drone.dronWavePointRight = &SceneKit::Child(dron, "WavePointRight", {0.8f, 0, 0});
    engine::GameObject& left = SceneKit::Child(dron, "WavePointLeft", {-0.8f, 0, 0});
    // Half a turn about y makes this point's own x axis run to the left, so what takes over its
    // rotation faces away from the drone, as on the right side.
    left.SetLocalEulerAngles({0, 180, 0});
    drone.dronWavePointLeft = &left;
    // Has to follow the adding of Dron: the cloud's builder looks for the unit on the speaker and
    // would find none before that.
    SpeechCloud::Build(s, dron, {0.1f, 0.45f, 0});
    // The drone is no child of the player, so a search below the player would not reach it; this
    // pointer is the link between them.
    controler.dron = &drone;
    return {&player, &dron};
}
