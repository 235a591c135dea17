// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/World/ArchSpriteScript.h"
#include "Code/World/ObjectMove.h"
#include "Scene/SceneKit.h"
#include "Scene/SortingLayers.h"
#include "Scene/Street/StreetPieces.h"
#include "Scene/Street/StreetTuning.h"
#include "engine/render/SpriteRenderer.h"

// The gate that speeds the run up when the player leaves it. Its near pillar is drawn
// again in front of the runner, from the arch's own picture.
engine::Factory StreetPieces::ArchStreet() {
    return [](engine::GameObject& root) {
        root.SetTag("Arch");
        root.AddComponent<ObjectMove>();
        SceneKit::Trigger(root, {StreetTuning::kArchTriggerWidth, StreetTuning::kArchTriggerHeight},
                          {0, StreetTuning::kArchTriggerHeight * 0.5f});
        engine::SpriteRenderer& picture =
            SceneKit::SkinnedSprite(root, "Arch", SortingLayers::Decor, {0, 0, 0.2f});
        engine::GameObject& front = root.scene().CreateObject("ArchFront", &picture.gameObject());
        front.AddComponent<engine::SpriteRenderer>().sortingLayer = SortingLayers::Foreground;
        // The right pillar: picture pixels 320 to 400 of 400.
        front.AddComponent<ArchSpriteScript>().cropRect = {0.8f, 0.0f, 1.0f, 1.0f};
    };
}
