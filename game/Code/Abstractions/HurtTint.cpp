// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Abstractions/HurtTint.h"

#include "engine/render/SpriteRenderer.h"

// Show colours the sprite and returns the seconds, which the caller keeps and passes to Fade each
// frame until white returns.
float HurtTint::Show(engine::SpriteRenderer* sprite, glm::vec3 tint, float time) {
    if (sprite) sprite->color = glm::vec4(tint, sprite->color.w);
    return time;
}

void HurtTint::Fade(engine::SpriteRenderer* sprite, float& left, float dt) {
    // An idle unit leaves here, its colour untouched.
    if (left <= 0 && dt > 0) return;
    left -= dt;
    if (left > 0) return;
    left = 0;
    if (sprite) sprite->color = glm::vec4(1, 1, 1, sprite->color.w);
}
