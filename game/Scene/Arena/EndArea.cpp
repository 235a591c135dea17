// SPDX-License-Identifier: GPL-3.0-or-later
#include "Scene/Arena/EndArea.h"

#include "Code/Sound/Skull_breath.h"
#include "Code/Units/Skull/Skull.h"
#include "Code/World/PortalArea.h"
#include "Scene/Arena/ArenaTuning.h"
#include "Scene/GameLayers.h"
#include "Scene/SceneKit.h"
#include "Scene/SortingLayers.h"
#include "Scene/Street/StreetTuning.h"
#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"

#include <string>

namespace {

using T = ArenaTuning;

// Lays out the closing stretch of street and returns its root object. Build goes from the visible
// floor tiles to the one collider beneath them, then the walls at both ends, the ruins and the
// skulls, with x values taken from ArenaTuning. Ruined puts the apocalypse skin's prefix before a
// piece's name, so floor and ruins share one look. The skulls hang under a group that is switched
// off once filled and given to the area's PortalArea as its sleepers, so the group has to exist
// before that last step.
std::string Ruined(const char* piece) {
    return std::string(SceneKit::kApocalypseSkin) + piece;
}

} // namespace

engine::GameObject& EndArea::Build(engine::Scene& scene) {
    engine::GameObject& area = scene.CreateObject("EndArea");
    // The broken street, laid tile by tile, one solid floor under it all.
    const std::string floor = Ruined("Flor");
    // The first centre is half a tile in, which puts that tile's left edge flush with the area's
    // end. Tiles are added while their centre is left of the right end, so a width of 2 would give
    // 15 tiles filling the 30 units exactly, while a width that doesn't divide evenly ends the row
    // up to half a tile off.
    for (float x = T::kEndLeftX + StreetTuning::kTileWidth * 0.5f; x < T::kEndRightX;
         x += StreetTuning::kTileWidth)
        SceneKit::Sprite(area, "EndFloorTile", floor, SortingLayers::Street, {x, T::kFloorY, 0});
    engine::GameObject& ground = SceneKit::Child(area, "EndFloor", {T::kEndCenterX, T::kFloorY, 0});
    ground.SetLayer(GameLayers::Number(GameLayer::Ground));
    // Moved down by half its depth, so the top face sits at the object's own y, level with the
    // tiles' row and the player's arrival height.
    SceneKit::Box(ground, {T::kEndRightX - T::kEndLeftX, StreetTuning::kGroundDepth},
                  {0, -StreetTuning::kGroundDepth * 0.5f});
    engine::GameObject& bounds = scene.CreateObject("EndBounds", &area);
    // The zones' layer touches only the player: the area's ends hold it and nothing else.
    bounds.SetLayer(GameLayers::Number(GameLayer::Zone));
    // Each wall is 1 wide and centred 0.5 outside its end, so the inner face falls exactly on
    // kEndLeftX or kEndRightX. A height of 40 centred on y 5 covers y -15 to 25.
    bounds.AddComponent<engine::BoxCollider>(glm::vec2{1, 40}, glm::vec2{T::kEndLeftX - 0.5f, 5});
    bounds.AddComponent<engine::BoxCollider>(glm::vec2{1, 40}, glm::vec2{T::kEndRightX + 0.5f, 5});

    // Ruins behind, as the street's houses and fences left them.
    struct Placed {
        const char* name;
        const char* piece;
        // Offset from the area's centre; the ends are at -15 and 15.
        float dx;
        int layer;
    };
    constexpr Placed kRuins[] = {
        {"EndHouse", "HouseLong", -14.0f, SortingLayers::Houses},
        {"EndHouse", "House", 2.0f, SortingLayers::Houses},
        {"EndFence", "Fence", -4.0f, SortingLayers::Decor},
        {"EndFence", "Fence", 11.0f, SortingLayers::Decor},
        {"EndBushes", "Bushes", -8.5f, SortingLayers::Decor},
        {"EndBushes", "Bushes2", 7.0f, SortingLayers::Decor},
    };
    for (const Placed& p : kRuins)
        SceneKit::Sprite(area, p.name, Ruined(p.piece), p.layer, {T::kEndCenterX + p.dx, T::kFloorY, 1.0f});

    // Skulls on stakes, breathing from the moment the end portal is entered.
    engine::GameObject& skulls = scene.CreateObject("EndSkulls", &area);
    constexpr float kSkulls[] = {-12.0f, -6.0f, 1.0f, 5.5f, 12.5f};
    for (const float dx : kSkulls) {
        engine::GameObject& skull = SceneKit::Child(skulls, "Skull", {T::kEndCenterX + dx, T::kFloorY, 0.8f});
        skull.AddComponent<engine::SpriteRenderer>().sortingLayer = SortingLayers::Decor;
        auto& animator = skull.AddComponent<engine::Animator>();
        animator.LoadController("Animators/Skull");
        skull.AddComponent<Skull>()._animator = &animator;
        skull.AddComponent<Skull_breath>();
    }
    // Switching off the parent puts the whole row to sleep at once. PortalArea sits on the area
    // itself, which stays active, so it isn't put to sleep along with what it has to wake.
    skulls.SetActive(false);
    auto& wakes = area.AddComponent<PortalArea>();
    wakes.borders = CameraEffect::Borders::End;
    wakes.sleepers = &skulls;
    return area;
}
