#include "Scene/GameScene.h"

#include "Code/Ui/MenuControler.h"
#include "Code/Ui/TextService.h"
#include "Code/Utilits/PoolManager.h"
#include "Code/World/Game.h"
#include "Code/World/SaveLoadSettings.h"
#include "Code/World/test.h"
#include "Scene/Camera/CameraRig.h"
#include "Scene/GameLayers.h"
#include "Scene/Hud/HudCanvas.h"
#include "Scene/Player/PlayerPrefab.h"
#include "Scene/Screens/ControlPanel.h"
#include "Scene/Screens/EffectsCanvas.h"
#include "Scene/Screens/Screens.h"
#include "Code/Camera/CameraEffect.h"
#include "Code/Camera/FlashScript.h"
#include "Code/Units/Player/PlayerControler.h"
#include "Code/Flags/Laser.h"
#include "Scene/QuickStart.h"
#include "Scene/Sound/SoundZones.h"
#include "Scene/Street/StartArea.h"
#include "Scene/Street/StreetPools.h"
#include "Scene/World/WorldDecor.h"
#include "engine/core/Core.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"

void GameScene::Build(engine::Scene& scene) {
    engine::GameObject& services = scene.CreateObject("Services");
    services.AddComponent<SaveLoadSettings>();
    auto& pools = services.AddComponent<PoolManager>();
    services.AddComponent<MenuControler>();
    services.AddComponent<TextService>();
    // The advertising components go on this object; the resurrection offer asks it for an advertisement.
    engine::GameObject& ads = scene.Find("Ads") ? *scene.Find("Ads") : scene.CreateObject("Ads");
    engine::GameObject& gameObject = scene.CreateObject("Game");
    Game& game = gameObject.AddComponent<Game>();

    WorldDecor::BuildBackground(scene);
    const PlayerPrefab::Built player = PlayerPrefab::Build(scene);
    const CameraRig::Built camera = CameraRig::Build(scene, *player.player);
    game.virtualCamera = camera.follow;
    WorldDecor::BuildSkyline(scene, *camera.camera);
    WorldDecor::BuildClouds(scene);

    StreetPools::Build(scene, game, pools);
    game.startDecor = StartArea::Build(scene);
    game.laser = &WorldDecor::BuildLaser(scene);
    HudCanvas::Build(scene, game);
    CanvasStaticJoystick& stick =
        ControlPanel::Build(scene, game, *camera.camera->GetComponent<engine::Camera>());
    player.player->GetComponent<PlayerControler>()->joystick = &stick;
    const Screens::Built screens = Screens::Build(scene, services, ads);
    game.menu = screens.gameMenu;
    game.deadMenu = screens.deadMenu;
    game.advertising = screens.advertising;
    MenuControler& menus = *services.GetComponent<MenuControler>();
    menus.nameForm = screens.nameForm;
    menus.leaderBoard = screens.leaderBoard;
    // To wire when the settings' service joins the scene: SettigsControler.nameField = screens.nameField,
    // .nameWarning = screens.nameWarning, .leaderBoard = screens.leaderBoardButton, .board = screens.board, and
    // the audio and skin controls (soundSlider, musicSlider, soundToggle, musicToggle, ManSkinToggle,
    // GirlSkinToggle); the tutorial's service takes tutorialWindow, tutorial, applyButton, closeWindow,
    // showAgane, firstPage and secondPage; the menus' service the screens' roots.
    PlayerControler& controler = *player.player->GetComponent<PlayerControler>();
    controler.flashScript = EffectsCanvas::Build(scene, *controler.cameraEffect, *camera.follow).flash;
    game.BossPortal = &WorldDecor::BuildBossPortal(scene);
    SoundZones::Build(scene, game);

    // The scene control that turns the world to its apocalypse look.
    scene.CreateObject("Skin Test").AddComponent<test>();

    if (QuickStart::settings().any()) scene.CreateObject("Quick Start").AddComponent<QuickStart>().chosen = QuickStart::settings();
}

int GameScene::Register(engine::Engine& engine) {
    GameLayers::Apply(engine.layers());
    GameLayers::ApplyCollisions(engine.AddSystem<engine::PhysicsWorld>().startingCollisions());
    return engine.AddScene(&GameScene::Build);
}
