// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/World/ObjectMove.h"
#include "Scene/SceneKit.h"
#include "Scene/SortingLayers.h"
#include "Scene/Street/StreetPieces.h"

// Two shapes of bush, so the pool holds a mix.
engine::Factory StreetPieces::BushesStreet(bool second) {
    return [second](engine::GameObject& root) {
        root.SetTag("Bushes");
        root.AddComponent<ObjectMove>();
        SceneKit::SkinnedSprite(root, second ? "Bushes2" : "Bushes", SortingLayers::Decor, {0, 0, 0.5f});
    };
}
