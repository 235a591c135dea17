// SPDX-License-Identifier: GPL-3.0-or-later
#include "Scene/GameScene.h"

#include "Autoplay/AttractDemo.h"
#include "Autoplay/AutoPlaySession.h"
#include "Autoplay/AutoPlayer.h"
#include "Autoplay/DemoLabel.h"
#include "Autoplay/QuickStart.h"
#include "Code/Ads/BannerAdExample.h"
#include "Code/Ads/RewardedAdsButton.h"
#include "Code/Camera/CameraEffect.h"
#include "Code/Camera/FlashScript.h"
#include "Code/Flags/Laser.h"
#include "Code/ScripteblObject/Dialog.h"
#include "Code/Ui/ControlsSettings.h"
#include "Code/Ui/GeneralSettings.h"
#include "Code/Ui/LanguageChoice.h"
#include "Code/Ui/MenuControler.h"
#include "Code/Ui/SettigsControler.h"
#include "Code/Ui/TextService.h"
#include "Code/Ui/TutorialControler.h"
#include "Code/Units/NecroSkeleton/NecroSkeletonWaypoints.h"
#include "Code/Units/Player/PlayerControler.h"
#include "Code/Units/Skeleton/SkeletonController.h"
#include "Code/Utilits/PoolManager.h"
#include "Code/World/Game.h"
#include "Code/World/Portal.h"
#include "Code/World/SaveLoadSettings.h"
#include "Code/World/test.h"
#include "Scene/Ads/AdsRig.h"
#include "Scene/Arena/ArenaGeometry.h"
#include "Scene/Arena/ArenaRig.h"
#include "Scene/Arena/ArenaWaypoints.h"
#include "Scene/Arena/EndArea.h"
#include "Scene/Arena/NecroSkeletonPrefab.h"
#include "Scene/Arena/NecromantPrefab.h"
#include "Scene/Arena/SkeletonPrefab.h"
#include "Scene/Camera/CameraRig.h"
#include "Scene/GameLayers.h"
#include "Scene/Hud/HudCanvas.h"
#include "Scene/Player/PlayerPrefab.h"
#include "Scene/Screens/ControlPanel.h"
#include "Scene/Screens/EffectsCanvas.h"
#include "Scene/Screens/Screens.h"
#include "Scene/Sound/SoundZones.h"
#include "Scene/Street/StartArea.h"
#include "Scene/Street/StreetPools.h"
#include "Scene/World/WorldDecor.h"
#include "engine/core/Core.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"

// Puts the whole scene together by calling the builders in turn and handing what one returns to
// the next. The services come first, then the advertising, the player and the camera that follows
// it, the street, the interface and the boss arena, with the helpers for automatic play and quick
// start at the end. Game is the shared hub: many steps fill in its pointers, and several builders
// receive it. Moving a step is safe only if everything it takes has been built before it.
void GameScene::Build(engine::Scene& scene) {
    // Before the saved settings are read: the built-in player plays on a throwaway copy.
    AutoPlaySession::PrepareStore(scene.engine());
    // One object carries all the services, and references to several of them are kept because the
    // control panel and the screens further down are connected to them.
    engine::GameObject& services = scene.CreateObject("Services");
    services.AddComponent<SaveLoadSettings>();
    auto& pools = services.AddComponent<PoolManager>();
    auto& settings = services.AddComponent<SettigsControler>();
    auto& menus = services.AddComponent<MenuControler>();
    services.AddComponent<TextService>();
    auto& tutorial = services.AddComponent<TutorialControler>();
    // After the saved settings, which it reads, and before anything is drawn.
    auto& language = services.AddComponent<LanguageChoice>();
    auto& general = services.AddComponent<GeneralSettings>();
    auto& controls = services.AddComponent<ControlsSettings>();
    engine::GameObject& gameObject = scene.CreateObject("Game");
    Game& game = gameObject.AddComponent<Game>();
    // The advertising components go on this object; the resurrection offer asks it for an advertisement.
    engine::GameObject& ads = scene.CreateObject("Ads");
    // Built well before it is used: Screens::Build below dereferences both the rewarded and the
    // banner pointer, so the rig must have set them by then.
    const AdsRig::Built adverts = AdsRig::Build(scene, ads);
    // Without this setting nothing is loaded and startGameDialog keeps its initial value.
    if (QuickStart::settings().startDialog)
        game.startGameDialog = Dialog::Load(scene.engine().resources(), "Dialogs/Start");

    WorldDecor::BuildBackground(scene);
    // The player comes before the camera, which needs it as its target, and the camera before the
    // skyline, the control panel and the effects canvas, which take parts of it.
    const PlayerPrefab::Built player = PlayerPrefab::Build(scene);
    const CameraRig::Built camera = CameraRig::Build(scene, *player.player);
    game.virtualCamera = camera.follow;
    game.runViewObj = camera.followPoint;
    game.runLens = CameraRig::kRunLens;
    WorldDecor::BuildSkyline(scene, *camera.camera);
    WorldDecor::BuildClouds(scene);

    // Game and the pool manager both go in, so this has to follow the creation of the two objects
    // that carry them.
    StreetPools::Build(scene, game, pools);
    game.startDecor = StartArea::Build(scene);
    const StartArea::Shop shop = StartArea::BuildShop(scene);
    game.shop = shop.shop;
    game.shopViewObj = shop.view;
    game.laser = &WorldDecor::BuildLaser(scene);
    // The result of GetComponent is dereferenced without a test here and below; that holds because
    // PlayerPrefab::Build puts a PlayerControler on the player in every case.
    HudCanvas::Build(scene, game, *player.player->GetComponent<PlayerControler>());
    CanvasStaticJoystick& stick =
        ControlPanel::Build(scene, game, menus, *camera.camera->GetComponent<engine::Camera>());
    // The stick exists only once the control panel is built, so the player, made much earlier,
    // receives it here.
    player.player->GetComponent<PlayerControler>()->joystick = &stick;
    // The braces fill the parameter by position, so this order has to match the order of its
    // fields.
    Screens::Build(scene, {services, menus, settings, tutorial, general, controls, game, ads,
                           *adverts.rewarded, *adverts.banner, language});

    PlayerControler& controler = *player.player->GetComponent<PlayerControler>();
    // Relies on the camera effect that PlayerPrefab::Build has already stored in the controller.
    // Only the flash is kept from the result.
    controler.flashScript = EffectsCanvas::Build(scene, *controler.cameraEffect, *camera.follow).flash;
    // Kept in Game and read back below, where the arena's rig is given this object's Portal
    // component.
    game.BossPortal = &WorldDecor::BuildBossPortal(scene);
    // The boss arena: its solid pieces, the Necromant with its summons' template, the skeleton,
    // the summons' two sets of waypoints, and the rig that makes the pieces harmful and turns the
    // fight's events into births.
    const ArenaGeometry::Built geometry = ArenaGeometry::Build(scene);
    // Made before the Necromant, which is handed its address.
    engine::GameObject& summon = NecroSkeletonPrefab::Template(scene);
    NecromantPrefab::Build(scene, &summon);
    const ArenaWaypoints::Built waypoints = ArenaWaypoints::Build(scene);
    ArenaRig::Parts arena;
    arena.floor = geometry.floor;
    // The order is fixed: the two first platforms take places 0 and 1, the second platform takes
    // place 2.
    arena.platforms = {geometry.firstPlatforms[0], geometry.firstPlatforms[1], geometry.secondPlatform};
    arena.movingPlatforms = {geometry.movingPlatforms[0], geometry.movingPlatforms[1]};
    // The two shift apart: the left one faces left.
    if (engine::GameObject* left = geometry.movingPlatforms[0].Get()) left->SetEulerAngles({0, 180, 0});
    arena.skeleton = &SkeletonPrefab::Build(scene);
    arena.clockwiseWaypoints = &waypoints.ClockwiseWaypoints;
    arena.counterClockwiseWaypoints = &waypoints.CounterClockwiseWaypoints;
    // Called once the parts are filled in, because it connects the pieces, the skeleton, the
    // waypoints and the portal with one another.
    ArenaRig::Build(scene, arena, game, game.BossPortal->GetComponent<Portal>());
    EndArea::Build(scene);
    SoundZones::Build(scene, game);

    // The scene control that turns the world to its apocalypse look.
    scene.CreateObject("Skin Test").AddComponent<test>();

    scene.CreateObject("Attract Demo").AddComponent<AttractDemo>();
    // The two tests are separate: the label belongs to the demo mode alone, while the automatic
    // player is added whenever playing() holds.
    if (AutoPlaySession::mode() == AutoPlaySession::Mode::Demo) DemoLabel::Build(scene);
    if (AutoPlaySession::playing()) scene.CreateObject("Auto Player").AddComponent<AutoPlayer>();

    // The object takes its own copy of the settings first, and only then are the shared ones
    // marked as spent. The other way round, the copy would carry the mark too.
    if (QuickStart::settings().any()) {
        scene.CreateObject("Quick Start").AddComponent<QuickStart>().chosen = QuickStart::settings();
        QuickStart::settings().spent = true;
    }
}

// Sets up what has to exist before a scene is loaded: the layer names, then the physics system
// with its starting collision matrix. Build is handed over as a function and is not run here. The
// returned index is the one the engine gives the scene.
int GameScene::Register(engine::Engine& engine) {
    GameLayers::Apply(engine.layers());
    GameLayers::ApplyCollisions(engine.AddSystem<engine::PhysicsWorld>().startingCollisions());
    return engine.AddScene(&GameScene::Build);
}
