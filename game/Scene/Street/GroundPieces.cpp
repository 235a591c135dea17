// SPDX-License-Identifier: GPL-3.0-or-later
// Shared shape of the four ground pieces.
#include "Code/World/ObjectMove.h"
#include "Scene/GameLayers.h"
#include "Scene/SceneKit.h"
#include "Scene/SortingLayers.h"
#include "Scene/Street/StreetPieces.h"
#include "Scene/Street/StreetTuning.h"

// Builds a piece around its root: a solid one joins the Ground layer, its box centred half its
// depth below the root so the top face is level with the root. A null picture adds no sprite.
void StreetPieces::BuildGround(engine::GameObject& root, const char* tag, const char* picture, bool solid) {
    root.SetTag(tag);
    root.AddComponent<ObjectMove>();
    if (solid) {
        root.SetLayer(GameLayers::Number(GameLayer::Ground));
        SceneKit::Box(root, {StreetTuning::kTileWidth, StreetTuning::kGroundDepth},
                      {0, -StreetTuning::kGroundDepth * 0.5f});
    }
    if (picture) SceneKit::SkinnedSprite(root, picture, SortingLayers::Street);
}
