// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <glm/glm.hpp>

namespace engine {
class SpriteRenderer;
}

// The moment of tint a unit shows when a blow lands, so a hit that does not kill still reads:
// hot on an enemy, red on the player. The tint is the sprite's colour, which the units'
// animations never key; only its red, green and blue are set, so whatever the sprite's alpha
// shows (a blinking window after a blow) is left to its owner.
class HurtTint final {
public:
    HurtTint() = delete;

    static constexpr float kTime = 0.12f;
    static constexpr glm::vec3 kEnemyTint{1.0f, 0.55f, 0.6f};
    // The player's: redder and a little longer, as its blow costs a heart.
    static constexpr float kPlayerTime = 0.2f;
    static constexpr glm::vec3 kPlayerTint{1.0f, 0.3f, 0.3f};

    // Tints the sprite; returns how long the tint lasts.
    static float Show(engine::SpriteRenderer* sprite, glm::vec3 tint = kEnemyTint, float time = kTime);
    // Counts the tint down and clears it when it has run out (at once when `left` is 0).
    static void Fade(engine::SpriteRenderer* sprite, float& left, float dt);
};
