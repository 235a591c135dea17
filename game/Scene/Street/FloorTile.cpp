// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Sound/FIRESTORM.h"
#include "Code/World/Fire.h"
#include "Scene/SceneKit.h"
#include "Scene/SortingLayers.h"
#include "Scene/Street/StreetPieces.h"
#include "engine/anim/Animator.h"
#include "engine/render/SpriteRenderer.h"

// A floor tile; a succub can set it on fire, which lights its "Fire" child for a while.
engine::Factory StreetPieces::FloorTile() {
    return [](engine::GameObject& root) {
        BuildGround(root, "Floor", "Flor", true);
        engine::GameObject& fire = root.scene().CreateObject("Fire", &root);
        fire.AddComponent<engine::SpriteRenderer>().sortingLayer = SortingLayers::Foreground;
        fire.AddComponent<Fire>();
        // The flames and their sound live on the fire itself, so only a burning tile roars.
        fire.AddComponent<engine::Animator>().LoadController("Animators/FireFlames");
        fire.AddComponent<FIRESTORM>();
        fire.SetActive(false);
        root.AddComponent<engine::Animator>().LoadController("Animators/FloorFire");
    };
}
