// SPDX-License-Identifier: GPL-3.0-or-later
#include "Scene/SceneKit.h"
#include "Scene/Street/StreetPieces.h"
#include "Scene/Street/StreetTuning.h"

// The gap of a pit: nothing to stand on, and below it the trigger that ends a fall.
engine::Factory StreetPieces::EmptyTile() {
    return [](engine::GameObject& root) {
        BuildGround(root, "Empty", nullptr, false);
        engine::GameObject& death = SceneKit::Child(root, "Death", {0, StreetTuning::kDeathTriggerY, 0});
        death.SetTag("Death");
        SceneKit::Trigger(death, {StreetTuning::kTileWidth, 2.0f}, {0, 0});
    };
}
