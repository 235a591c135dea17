// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/ui/Rect.h"

#include <glm/glm.hpp>

namespace engine {
class RenderSystem;
class ScreenDrawList;
} // namespace engine

namespace engine::ui {

class Canvas;
class UiSystem;

// What an element needs while it is drawn.
struct UiDrawContext {
    ScreenDrawList& list;
    UiSystem& system;
    // Where textures live; null without a render system (then text is laid out but not drawn).
    RenderSystem* render = nullptr;
    const Canvas& canvas;
    // The canvas's sort order, the quads' sort key: below 0 behind the world.
    int sortKey = 0;
    // Design pixels per canvas unit for this canvas now, and where its origin is drawn.
    float pixelsPerUnit = 1;
    glm::vec2 designOrigin{0, 0};
    // Unscaled seconds since start; for blinking carets and the like.
    double time = 0;
    // The element being drawn: its rectangle in canvas units and in design pixels.
    Rect rect;
    Rect designRect;
};

} // namespace engine::ui
