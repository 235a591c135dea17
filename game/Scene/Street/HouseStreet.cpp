// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/World/ObjectMove.h"
#include "Code/World/RoofScripte.h"
#include "Scene/GameLayers.h"
#include "Scene/SceneKit.h"
#include "Scene/SortingLayers.h"
#include "Scene/Street/StreetPieces.h"
#include "Scene/Street/StreetTuning.h"

namespace {

// Makes one walkable roof as a child of the house, spanning from to to in x; for 0.4 to 4.4 the
// child sits at x 2.4 with a box 4.0 wide.
engine::GameObject& Roof(engine::GameObject& root, const char* name, GameLayer layer, float from, float to,
                         float top) {
    engine::GameObject& roof =
        SceneKit::Child(root, name, {(from + to) * 0.5f, top - StreetTuning::kRoofPivotBelowTop, 0});
    roof.SetLayer(GameLayers::Number(layer));
    // The child's origin lies kRoofPivotBelowTop under the roof's top, so the offset adds that
    // back and takes off half the thickness: the box's upper face lands exactly at top.
    SceneKit::Box(roof, {to - from, StreetTuning::kRoofThickness},
                  {0, StreetTuning::kRoofPivotBelowTop - StreetTuning::kRoofThickness * 0.5f});
    return roof;
}

} // namespace

void StreetPieces::BuildHouse(engine::GameObject& root, const char* tag, const char* picture, float,
                              float lowerFrom, float lowerTo, float upperFrom, float upperTo) {
    root.SetTag(tag);
    root.AddComponent<ObjectMove>();
    SceneKit::SkinnedSprite(root, picture, SortingLayers::Houses, {0, 0, 2});
    // Each roof has its own layer, and this component is handed both, so lower and upper must not
    // be swapped.
    auto& roofs = root.AddComponent<RoofScripte>();
    roofs.roofDown =
        &Roof(root, "RoofDown", GameLayer::Roof1, lowerFrom, lowerTo, StreetTuning::kLowerRoofTop);
    roofs.roofUp = &Roof(root, "RoofUp", GameLayer::Roof2, upperFrom, upperTo, StreetTuning::kUpperRoofTop);
}

// Walkable tops as drawn in the pictures (picture pixels / 100 from the left edge).
engine::Factory StreetPieces::HouseStreet() {
    return [](engine::GameObject& root) {
        // The spans overlap from 3.4 to 4.4, so the upper roof begins above the lower one's end.
        BuildHouse(root, "House", "House", StreetTuning::kHouseWidth, 0.4f, 4.4f, 3.4f, 8.6f);
    };
}

engine::Factory StreetPieces::LongHouseStreet() {
    return [](engine::GameObject& root) {
        BuildHouse(root, "LongHouse", "HouseLong", StreetTuning::kLongHouseWidth, 0.4f, 7.4f, 6.4f, 14.6f);
    };
}
