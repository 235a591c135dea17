// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/core/Core.h"

class Game;

// The music object and the sound zones, each a trigger the player's body enters: the start
// zone in the street, the Necromant's zone in the boss arena, the apocalypse zone in the end area.
class SoundZones final {
public:
    // Where the arena and the end area stand; the areas themselves come with the boss fight.
    static constexpr float kArenaX = 100.0f;
    static constexpr float kEndAreaX = 200.0f;

    static void Build(engine::Scene& scene, Game& game);
};
