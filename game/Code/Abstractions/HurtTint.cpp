/*
 * Tints a sprite after a blow; the time Show returns is what Fade counts down through `left`.
 */
#include "Code/Abstractions/HurtTint.h"

#include "engine/render/SpriteRenderer.h"

float HurtTint::Show(engine::SpriteRenderer* sprite) {
    if (sprite) sprite->color = {1.0f, 0.55f, 0.6f, 1.0f};
    return kTime;
}

void HurtTint::Fade(engine::SpriteRenderer* sprite, float& left, float dt) {
    // A dt of 0 passes this test, so the colour can be reset at once.
    if (left <= 0 && dt > 0) return;
    left -= dt;
    if (left > 0) return;
    left = 0;
    if (sprite) sprite->color = {1, 1, 1, 1};
}
