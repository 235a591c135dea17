// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/render/TextureId.h"

#include <glm/glm.hpp>

namespace engine {

class Sprite;

// One textured (or plain coloured) rectangle in design pixels (1920 x 1080,
// origin top left, y down), drawn by the render system in the frame it was
// submitted for.
struct ScreenQuad {
    // kNoTexture fills the rectangle with `color`.
    TextureId texture = kNoTexture;
    // When set, the sprite's picture is drawn instead of `texture` (rasterised
    // at the size it is drawn), and `uv` selects within the sprite's rectangle.
    // The caller keeps the sprite alive until the frame is drawn.
    const Sprite* sprite = nullptr;
    // Top-left corner and size in design pixels.
    glm::vec2 position{0, 0};
    glm::vec2 size{0, 0};
    // The part of the texture shown: u0, v0, u1, v1 with v down. Swapping u0 and u1 mirrors it.
    glm::vec4 uv{0, 0, 1, 1};
    // Multiplies the texture's colour; the alpha fades it.
    glm::vec4 color{1, 1, 1, 1};
    // Degrees, clockwise on screen, about the pivot (normalised within the rectangle).
    float rotation = 0;
    glm::vec2 pivot{0.5f, 0.5f};
    // Negative keys are drawn behind the world (a background canvas), 0 and up
    // above it; lower keys first, equal keys in the order they were submitted.
    int sortKey = 0;
};

} // namespace engine
