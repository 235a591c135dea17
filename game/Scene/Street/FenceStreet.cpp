// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/World/ObjectMove.h"
#include "Scene/SceneKit.h"
#include "Scene/SortingLayers.h"
#include "Scene/Street/StreetPieces.h"

// Gives the root its tag and street movement, then a fence picture at depth 1; it adds no collider
// itself.
engine::Factory StreetPieces::FenceStreet() {
    return [](engine::GameObject& root) {
        root.SetTag("Fence");
        root.AddComponent<ObjectMove>();
        SceneKit::SkinnedSprite(root, "Fence", SortingLayers::Decor, {0, 0, 1});
    };
}
