// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The player's feel (docs/tuning.md gives the reasons).
struct PlayerTuning final {
    static constexpr float kHp = 3;
    // Walking speed while the world stands still; an arch sets it to the world's speed + 1.
    static constexpr float kSpeed = 5;
    // With mass 1 and gravity 9.81 x 3: 2.65 units high, 0.85 s in the air.
    static constexpr float kJumpPower = 12.5f;
    static constexpr float kMass = 1;
    static constexpr float kGravityScale = 3;
    static constexpr float kBodyWidth = 0.6f;
    static constexpr float kBodyHeight = 1.7f;
    // The sword reaches 1.4 units ahead, from the knees to above the head.
    static constexpr float kSwordFrom = 0.2f;
    static constexpr float kSwordTo = 1.6f;
    static constexpr float kDronFlySpeed = 4;
    static constexpr float kDronShotSpeed = 18;
    static constexpr float kWaveSpeed = 9;
};
