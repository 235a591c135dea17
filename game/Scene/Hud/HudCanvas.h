// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/core/Core.h"

class AbstractUnit;
class Game;
class HitPointsDisplay;

// The heads-up display: the coin balance, the player's hit points beside it and the run's score.
// (The drone's charges and the ultimate's bar sit on their buttons, in the control panel.)
class HudCanvas final {
public:
    // One heart a hit point the player starts with.
    static constexpr int kHearts = 3;
    static constexpr float kHeartSize = 80;
    static constexpr float kHeartStep = 88;

    // Returns the hit points' display, showing `player`.
    static HitPointsDisplay& Build(engine::Scene& scene, Game& game, AbstractUnit& player);
};
