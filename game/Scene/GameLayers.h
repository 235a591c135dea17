// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <cstdint>
#include <initializer_list>

namespace engine {
class LayerCollisionMatrix;
class LayerTable;
} // namespace engine

// The game's object layers: which of them collide, and what each physics query looks for. Every
// site names one of these; this list alone gives them their numbers. (The order sprites are
// drawn in is another matter: their sorting layers are in SortingLayers.h.)
enum class GameLayer : int {
    // Where a new object stands; the arena's damage relays and a cyborg's sense stay there.
    Default = 0,
    UI = 5,
    Ground = 6,
    Enemy = 7,
    Cyborg = 8,
    Player = 9,
    Boolet = 10,
    // The arena's shifting platforms: the player's alone.
    Platform = 11,
    Scenery = 12,
    // A house's lower roof, and the arena's first platforms.
    Roof1 = 13,
    // A house's upper roof, and the arena's second platforms.
    Roof2 = 14,
    Items = 15,
    // A dying unit, which falls onto what it stood on and is touched by nothing else.
    DeadUnit = 16,
    Portal = 17,
    Console = 18,
    // Triggers that answer the player alone: the sound zones and the areas' bounds.
    Zone = 19,
};

class GameLayers final {
public:
    static constexpr int Number(GameLayer layer) { return static_cast<int>(layer); }
    static constexpr uint32_t Mask(std::initializer_list<GameLayer> layers) {
        uint32_t mask = 0;
        for (GameLayer layer : layers)
            mask |= 1u << Number(layer);
        return mask;
    }

    // Each layer with the name the layer table gives it.
    struct Named {
        GameLayer layer;
        const char* name;
    };
    static constexpr std::array<Named, 16> kNamed = {{
        {GameLayer::Default, "Default"},
        {GameLayer::UI, "UI"},
        {GameLayer::Ground, "Ground"},
        {GameLayer::Enemy, "Enemy"},
        {GameLayer::Cyborg, "Cyborg"},
        {GameLayer::Player, "Player"},
        {GameLayer::Boolet, "Boolet"},
        {GameLayer::Platform, "Platform"},
        {GameLayer::Scenery, "Scenery"},
        {GameLayer::Roof1, "Roof1"},
        {GameLayer::Roof2, "Roof2"},
        {GameLayer::Items, "Items"},
        {GameLayer::DeadUnit, "DeadUnit"},
        {GameLayer::Portal, "Portal"},
        {GameLayer::Console, "Console"},
        {GameLayer::Zone, "Zone"},
    }};

    // Names every layer of the list in the engine's table.
    static void Apply(engine::LayerTable& table);
    // The collision matrix every load of the scene starts from (docs/physics.md).
    static void ApplyCollisions(engine::LayerCollisionMatrix& matrix);
};
