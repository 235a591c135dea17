// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The enemies' scene values (docs/tuning.md lists them with the reasons).
struct EnemyTuning final {
    // --- the cyborg ---
    static constexpr float kCyborgHp = 1.0f;
    // 1.9 high with a mass of 1 and gravity x 3: over an obstacle (1.0) with room to spare.
    static constexpr float kCyborgJumpPower = 10.5f;
    static constexpr float kCyborgGravityScale = 3.0f;
    static constexpr float kCyborgBodyWidth = 0.8f;
    static constexpr float kCyborgBodyHeight = 2.0f;
    static constexpr float kCyborgFlor = 0.05f;
    // Its shots start at the knee: a jump clears them.
    static constexpr float kCyborgShotHeight = 0.45f;
    static constexpr float kCyborgShotSpeed = 8.0f;

    // --- the minotaur ---
    static constexpr float kMinotaurHp = 2.0f;
    static constexpr float kMinotaurBodyWidth = 1.2f;
    static constexpr float kMinotaurBodyHeight = 2.6f;
    // The floors it stands on: the street, the lower roofs and the upper roofs.
    static constexpr float kFirstFlor = 0.0f;
    static constexpr float kSecondFlor = 2.4f;
    static constexpr float kThirdFlor = 4.4f;
    // The reach on both sides, from the knees to over the player's head.
    static constexpr float kReach = 1.6f;
    static constexpr float kReachTop = 2.0f;
    // Its shot flies at the player's waist: it can be jumped or cut.
    static constexpr float kMinotaurShotHeight = 0.8f;
    static constexpr float kMinotaurShotSpeed = 7.0f;
    static constexpr float kFirstRangeAttack = 1.0f;
};
