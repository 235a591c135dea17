// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/World/CloudMove.h"
#include "Code/World/Skiner.h"
#include "Scene/SceneKit.h"
#include "Scene/SortingLayers.h"
#include "Scene/Street/StreetPieces.h"
#include "engine/render/SpriteRenderer.h"

#include <string>

// A cloud is its picture: the object's name ("CloudSmall", "Cloud", "CloudBig") chooses
// both the picture and how fast it drifts.
engine::Factory StreetPieces::CloudPiece() {
    return [](engine::GameObject& root) {
        auto& renderer = root.AddComponent<engine::SpriteRenderer>();
        renderer.LoadSprite(std::string(SceneKit::kDefaultSkin) + root.name());
        renderer.sortingLayer = SortingLayers::Clouds;
        root.AddComponent<Skiner>();
        root.AddComponent<CloudMove>();
    };
}
