// SPDX-License-Identifier: GPL-3.0-or-later
#include "Scene/Street/ItemPieces.h"

#include "Code/Items/Box.h"
#include "Code/Items/Coin.h"
#include "Code/Items/Scroll.h"
#include "Code/Items/ShieldBox.h"
#include "Code/Sound/Collectables_sounds.h"
#include "Code/World/ObjectMove.h"
#include "Scene/GameLayers.h"
#include "Scene/SortingLayers.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"

namespace {

template <class Item> engine::Factory ItemPiece(const char* controller) {
    return [controller](engine::GameObject& root) {
        root.SetTag("Items");
        root.SetLayer(GameLayers::Number(GameLayer::Items));
        // The player's pick-up probe is at its feet: the box reaches from the pick-up down to the
        // street, so walking under it or jumping through it collects it.
        root.AddComponent<engine::BoxCollider>(glm::vec2{0.7f, 1.8f}, glm::vec2{0, -0.5f});
        root.AddComponent<engine::SpriteRenderer>().sortingLayer = SortingLayers::Items;
        root.AddComponent<engine::Animator>().LoadController(controller);
        root.AddComponent<engine::AudioSource>().outputBus = "bus:/SFX/UI";
        root.AddComponent<Collectables_sounds>();
        root.AddComponent<ObjectMove>();
        root.AddComponent<Item>();
    };
}

} // namespace

engine::Factory ItemPieces::CoinPiece() {
    return ItemPiece<Coin>("Animators/Coin");
}
engine::Factory ItemPieces::BoxPiece() {
    return ItemPiece<Box>("Animators/Box");
}
engine::Factory ItemPieces::ScrollPiece() {
    return ItemPiece<Scroll>("Animators/Scroll");
}
engine::Factory ItemPieces::ShieldPiece() {
    return ItemPiece<ShieldBox>("Animators/ShieldBox");
}
