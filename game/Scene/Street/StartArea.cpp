// SPDX-License-Identifier: GPL-3.0-or-later
#include "Scene/Street/StartArea.h"

#include "Code/Sound/Skull_breath.h"
#include "Code/Units/Skull/Skull.h"
#include "Code/World/ObjectMove.h"
#include "Scene/GameLayers.h"
#include "Scene/SceneKit.h"
#include "Scene/SortingLayers.h"
#include "Scene/Street/StreetPieces.h"
#include "Scene/Street/StreetTuning.h"
#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"

namespace {

engine::GameObject& Piece(engine::GameObject& parent, const char* name, const engine::Factory& factory,
                          glm::vec3 at) {
    engine::GameObject& o = SceneKit::Child(parent, name, at);
    factory(o);
    return o;
}

// A skull on a stake; it drifts with the street (it has no pool, so it never comes back).
engine::GameObject& SkullDecor(engine::GameObject& parent, float x) {
    engine::GameObject& o = SceneKit::Child(parent, "Skull", {x, StreetTuning::kGroundY, 0.8f});
    auto& renderer = o.AddComponent<engine::SpriteRenderer>();
    renderer.sortingLayer = SortingLayers::Decor;
    auto& animator = o.AddComponent<engine::Animator>();
    animator.LoadController("Animators/Skull");
    o.AddComponent<Skull>()._animator = &animator;
    o.AddComponent<Skull_breath>();
    o.AddComponent<ObjectMove>();
    return o;
}

} // namespace

std::vector<engine::Handle<engine::GameObject>> StartArea::Build(engine::Scene& scene) {
    engine::GameObject& street = scene.CreateObject("Start Street");
    // Tiles from just right of the recycle line to the last one before the placing point.
    for (int i = 0; i < StreetTuning::kTilesOnStreet; ++i) {
        Piece(street, "FloorTile", StreetPieces::FloorTile(),
              {StreetTuning::kTileWidth * static_cast<float>(i), StreetTuning::kGroundY, 0});
    }
    Piece(street, "ArchStreet", StreetPieces::ArchStreet(),
          {StreetTuning::kStartArchX, StreetTuning::kGroundY, 0});

    // The street's ends for the player alone (the zones' layer touches only the player): the
    // view's edges, so running ahead or back never leaves the street that is laid.
    engine::GameObject& bounds = scene.CreateObject("Street Bounds");
    bounds.SetLayer(GameLayers::Number(GameLayer::Zone));
    bounds.AddComponent<engine::BoxCollider>(glm::vec2{1, 40},
                                             glm::vec2{StreetTuning::kStreetLeftWall - 0.5f, 5});
    bounds.AddComponent<engine::BoxCollider>(glm::vec2{1, 40},
                                             glm::vec2{StreetTuning::kStreetRightWall + 0.5f, 5});

    engine::GameObject& decor = scene.CreateObject("Start Decor");
    std::vector<engine::Handle<engine::GameObject>> startDecor;
    startDecor.emplace_back(Piece(decor, "FenceStreet", StreetPieces::FenceStreet(), {4.5f, 0, 0}));
    startDecor.emplace_back(Piece(decor, "BushesStreet", StreetPieces::BushesStreet(false), {11.0f, 0, 0}));
    startDecor.emplace_back(Piece(decor, "HouseStreet", StreetPieces::HouseStreet(), {21.0f, 0, 0}));
    startDecor.emplace_back(Piece(decor, "BushesStreet2", StreetPieces::BushesStreet(true), {32.0f, 0, 0}));
    startDecor.emplace_back(SkullDecor(decor, 1.8f));
    startDecor.emplace_back(SkullDecor(decor, 14.2f));
    return startDecor;
}

StartArea::Shop StartArea::BuildShop(engine::Scene& scene) {
    Shop built;
    // The shop is a piece of the start street drawn in the world's skin; it does not scroll:
    // it is shown only while the run has not started.
    engine::GameObject& shop = scene.CreateObject("Shop Scenery");
    shop.SetPosition({kShopX, StreetTuning::kGroundY, 0.5f});
    SceneKit::SkinnedSprite(shop, "Shop", SortingLayers::Decor);
    shop.SetActive(false);
    built.shop = &shop;
    engine::GameObject& view = scene.CreateObject("Shop View");
    view.SetPosition(kShopView);
    built.view = &view;
    return built;
}
