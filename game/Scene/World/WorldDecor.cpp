// SPDX-License-Identifier: GPL-3.0-or-later
#include "Scene/World/WorldDecor.h"

#include "Code/Flags/Laser.h"
#include "Code/Sound/Laser_reset.h"
#include "Code/World/BackGroundControler.h"
#include "Code/World/ObjectMove.h"
#include "Code/World/Portal.h"
#include "Code/World/Skiner.h"
#include "Scene/GameLayers.h"
#include "Scene/SceneKit.h"
#include "Scene/SortingLayers.h"
#include "Scene/Street/StreetPieces.h"
#include "Scene/Street/StreetTuning.h"
#include "engine/anim/Animator.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <string>

engine::GameObject& WorldDecor::BuildBackground(engine::Scene& scene) {
    engine::GameObject& canvas = scene.CreateObject("Background Canvas");
    canvas.AddComponent<engine::ui::Canvas>().sortOrder = -1;
    engine::GameObject& sky = scene.CreateObject("BackGround", &canvas);
    sky.AddComponent<engine::ui::RectTransform>().Stretch();
    auto& image = sky.AddComponent<engine::ui::Image>();
    image.raycastTarget = false;
    const std::string base = std::string(SceneKit::kDefaultSkin) + "BackGround";
    const std::string later = std::string(SceneKit::kApocalypseSkin) + "BackGround";
    image.sprite = engine::Sprite::Load(scene.engine(), base);
    auto& switcher = sky.AddComponent<BackGroundControler>();
    switcher.baseBackGround = image.sprite;
    // The arena's crypt of green fire; the end area under the burnt sky.
    switcher.bossBackGround = engine::Sprite::Load(scene.engine(), "Images/Arena/BossBackGround");
    switcher.endBackGround = engine::Sprite::Load(scene.engine(), later);
    sky.AddComponent<Skiner>();
    return sky;
}

void WorldDecor::BuildSkyline(engine::Scene& scene, engine::GameObject& camera) {
    // Far away, it keeps its place on screen while the street runs past.
    engine::SpriteRenderer& skyline =
        SceneKit::SkinnedSprite(camera, "Background", SortingLayers::Backdrop, {0, -5.5f, 50});
    if (auto* switcher = scene.FindFirstOfType<BackGroundControler>())
        switcher->skyline = &skyline.gameObject();
    // The sky behind it and the skyline stand still on screen (the skyline shakes with its
    // camera): drawn once into the backdrop and copied from it until a skin changes them.
    if (auto* render = scene.engine().GetSystem<engine::RenderSystem>())
        render->SetBackdropLayers(SortingLayers::Backdrop);
}

void WorldDecor::BuildClouds(engine::Scene& scene) {
    engine::GameObject& sky = scene.CreateObject("Clouds");
    struct Placed {
        const char* name;
        glm::vec3 at;
    };
    constexpr Placed kClouds[] = {{"CloudBig", {4, 6.4f, 6}},    {"Cloud", {13, 5.6f, 6}},
                                  {"CloudSmall", {20, 7.0f, 6}}, {"CloudBig", {27, 6.8f, 6}},
                                  {"CloudSmall", {34, 5.4f, 6}}, {"Cloud", {41, 6.2f, 6}}};
    const engine::Factory cloud = StreetPieces::CloudPiece();
    for (const Placed& p : kClouds) {
        engine::GameObject& o = SceneKit::Child(sky, p.name, p.at);
        cloud(o);
    }
}

engine::GameObject& WorldDecor::BuildLaser(engine::Scene& scene) {
    engine::GameObject& laser = scene.CreateObject("Laser");
    laser.SetLocalPosition({StreetTuning::kLaserStartX, 3.0f, -1});
    auto& renderer = laser.AddComponent<engine::SpriteRenderer>();
    renderer.sortingLayer = SortingLayers::Foreground;
    renderer.LoadSprite("Sprites/World/Laser/Laser1");
    laser.AddComponent<engine::Animator>().LoadController("Animators/Laser");
    laser.AddComponent<Laser_reset>();
    // The corners of the kill area: everything left of the beam's core.
    auto& wall = laser.AddComponent<Laser>();
    engine::GameObject& from = SceneKit::Child(laser, "LeftDownPoint", {-12.0f, -9.0f, 0});
    engine::GameObject& to = SceneKit::Child(laser, "RightUpPoint", {0.3f, 12.0f, 0});
    wall.leftDownPoint = &from;
    wall.rightUpPoint = &to;
    return laser;
}

engine::GameObject& WorldDecor::BuildBossPortal(engine::Scene& scene) {
    // Hidden over the first gap of the street's last pit, which is laid at the placing point
    // in the step that shows it; it then drifts in with the street (untagged: never pooled).
    engine::GameObject& portal = scene.CreateObject("BossPortal");
    portal.SetLocalPosition({43.9f + StreetTuning::kTileWidth, 0.4f, -0.5f});
    portal.SetLayer(GameLayers::Number(GameLayer::Portal));
    portal.AddComponent<ObjectMove>();
    SceneKit::Trigger(portal, {1.6f, 3.0f}, {0, 1.5f});
    auto& renderer = portal.AddComponent<engine::SpriteRenderer>();
    renderer.sortingLayer = SortingLayers::Items;
    renderer.LoadSprite("Sprites/World/Portal/Portal1");
    auto& animator = portal.AddComponent<engine::Animator>();
    animator.LoadController("Animators/Portal");
    auto& gate = portal.AddComponent<Portal>();
    gate.animator = &animator;
    gate.borders = CameraEffect::Borders::Boss;
    portal.SetActive(false);
    return portal;
}
