/*
 * Lays out a small stretch of street to look at, with a running man and a camera that follows him.
 * Sky, skyline, floor and fences are plain sprites under one root, in the default skin on the left
 * of the pit and the apocalypse skin on the right. The man is split into an object that holds his
 * place and a child that holds his art. The camera objects come last, because the follow camera
 * needs both the man and the real camera.
 */
#include "Scene/ArtShowcase.h"

#include "Scene/SortingLayers.h"
#include "engine/anim/Animator.h"
#include "engine/core/Core.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraConfiner.h"
#include "engine/render/CameraNoise.h"
#include "engine/render/FollowCamera.h"
#include "engine/render/SpriteRenderer.h"

#include <string>

// Sets the man running once the scene has started (activation starts the controller's idle).
class ArtShowcase::Runner final : public engine::Component {
protected:
    // It looks for the animator on its own object, so it has to sit beside it; without one it does
    // nothing.
    void OnFirstFrame() override {
        if (auto* animator = GetComponent<engine::Animator>()) animator->Play("Run");
    }
};

namespace {

constexpr float kTileWidth = 2.0f;
// Must be the centre of a floor tile, an odd number here, because the loop below compares
// positions with it exactly.
constexpr float kPitX = 13.0f;

engine::GameObject& SpriteObject(engine::Scene& scene, const std::string& name, const std::string& sprite,
                                 glm::vec3 position, int sortingLayer, engine::GameObject* parent = nullptr) {
    engine::GameObject& o = scene.CreateObject(name, parent);
    o.SetLocalPosition(position);
    auto& r = o.AddComponent<engine::SpriteRenderer>();
    r.LoadSprite(sprite);
    r.sortingLayer = sortingLayer;
    return o;
}

} // namespace

void ArtShowcase::Build(engine::Scene& scene) {
    const std::string defaultSkin = "Images/Skins/DefaultSkin/";
    const std::string apocalypseSkin = "Images/Skins/ApocalypseSkin/";

    engine::GameObject& root = scene.CreateObject("Art Showcase");

    // Skies and skylines: the default street up to the pit, the apocalypse beyond it.
    SpriteObject(scene, "BackGround", defaultSkin + "BackGround", {kPitX - 9.6f, 2.2f, 40},
                 SortingLayers::Sky, &root);
    SpriteObject(scene, "BackGround", apocalypseSkin + "BackGround", {kPitX + 9.6f, 2.2f, 40},
                 SortingLayers::Sky, &root);
    SpriteObject(scene, "Background", defaultSkin + "Background", {kPitX - 12.0f, -2.8f, 30},
                 SortingLayers::Backdrop, &root);
    SpriteObject(scene, "Background", apocalypseSkin + "Background", {kPitX + 12.0f, -2.8f, 30},
                 SortingLayers::Backdrop, &root);

    // The street: floor tiles up to the pit's left edge, a gap, the right edge and more floor.
    for (int i = 0; i < 10; ++i) {
        // Tile centres run 1, 3, 5 up to 19. These small whole numbers are exact as floats, which
        // is why the equality tests below hold; a fractional tile width could make them miss.
        const float x = kTileWidth * 0.5f + kTileWidth * static_cast<float>(i);
        const bool beyond = x > kPitX;
        std::string piece = "Flor";
        if (x == kPitX - kTileWidth) piece = "Pit left";
        // With the pit at 13, the left edge goes at 11, nothing at 13 and the right edge at 15.
        // The skin changes at the gap, so the two edges come from different skins.
        if (x == kPitX) continue;
        if (x == kPitX + kTileWidth) piece = "Pit right";
        // The piece's name serves both as the object's name and as the sprite's file name, so both
        // skin folders need the same names.
        SpriteObject(scene, piece, (beyond ? apocalypseSkin : defaultSkin) + piece, {x, 0, 0},
                     SortingLayers::Street, &root);
    }
    SpriteObject(scene, "Fence", defaultSkin + "Fence", {4.5f, 0, 1}, SortingLayers::Decor, &root);
    SpriteObject(scene, "Fence", apocalypseSkin + "Fence", {18.0f, 0, 1}, SortingLayers::Decor, &root);

    // The man, running on the spot.
    engine::GameObject& man = scene.CreateObject("Showcase Man", &root);
    man.SetLocalPosition({6.5f, 0, 0});
    // The art sits on a child, with the animator and the runner together on it, while the camera
    // follows the parent.
    engine::GameObject& visual = scene.CreateObject("Visual", &man);
    auto& manSprite = visual.AddComponent<engine::SpriteRenderer>();
    manSprite.sortingLayer = SortingLayers::Player;
    visual.AddComponent<engine::Animator>().LoadController("Animators/Man");
    visual.AddComponent<Runner>();

    // The camera rig: a camera, and a virtual camera that follows the man inside the street's bounds.
    engine::GameObject& cameraObject = scene.CreateObject("Main Camera");
    // This is the man's position plus the follow offset below, 6.5 + 2.1 and 0 + 2.2, so the view
    // begins where the follow camera aims.
    cameraObject.SetLocalPosition({8.6f, 2.2f, -10});
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.orthographicSize = 4.85f;
    camera.backgroundColor = {0.086f, 0.078f, 0.2f, 1};
    engine::GameObject& rig = scene.CreateObject("Virtual Camera");
    auto& follow = rig.AddComponent<engine::FollowCamera>();
    follow.follow = &man;
    // Kept equal to the camera's own size above, so that the two do not disagree about the zoom.
    follow.lensOrthoSize = 4.85f;
    follow.followOffset = {2.1f, 2.2f};
    follow.camera = &camera;
    rig.AddComponent<engine::CameraConfiner>().SetBoundingShape({{-1, -3}, {40, -3}, {40, 9}, {-1, 9}});
    rig.AddComponent<engine::CameraNoise>();
}
