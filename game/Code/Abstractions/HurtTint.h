#pragma once

namespace engine {
class SpriteRenderer;
}

// The moment of hot tint an enemy shows when a blow lands, so a hit that does not kill still
// reads. The tint is the sprite's colour, which the enemies' animations never key.
class HurtTint final {
public:
    HurtTint() = delete;

    // Tints the sprite; returns how long the tint lasts.
    static float Show(engine::SpriteRenderer* sprite);
    // Counts the tint down and clears it when it has run out (at once when `left` is 0).
    static void Fade(engine::SpriteRenderer* sprite, float& left, float dt);

    static constexpr float kTime = 0.12f;
};
