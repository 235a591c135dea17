// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Abstractions/DeathType.h"

class Game;

// What every enemy's death gives the run: 10 points, and one ultimate charge unless the
// ultimate itself made the kill; and the word the run's story names the blow by.
class EnemyDeath final {
public:
    EnemyDeath() = delete;

    static void Reward(Game& game, DeathType kind);
    // "sword", "drone", "ultimate", "laser", "fire", "shot", "fall"; "pit" for a kill trigger.
    static const char* Word(DeathType kind, bool byKillTrigger);

    static constexpr int kScore = 10;
};
