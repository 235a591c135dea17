// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/World/ObjectMove.h"
#include "Scene/GameLayers.h"
#include "Scene/SceneKit.h"
#include "Scene/SortingLayers.h"
#include "Scene/Street/StreetPieces.h"
#include "Scene/Street/StreetTuning.h"

// A block on the street: solid ground the runner must jump, or be pushed back towards the laser.
engine::Factory StreetPieces::ObstacleStreet() {
    return [](engine::GameObject& root) {
        root.SetTag("Obstacle");
        root.SetLayer(GameLayers::Number(GameLayer::Ground));
        root.AddComponent<ObjectMove>();
        SceneKit::Box(root, {StreetTuning::kObstacleWidth, StreetTuning::kObstacleHeight},
                      {0, StreetTuning::kObstacleHeight * 0.5f});
        SceneKit::SkinnedSprite(root, "Obstacle", SortingLayers::Street, {0, 0, -0.5f});
    };
}
