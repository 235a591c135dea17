#pragma once
#include "engine/ui/Rect.h"

#include <glm/glm.hpp>

namespace engine::ui {

class UiBitmap;

// One rectangle of the interface to draw, in screen positions (design pixels).
struct UiQuad {
    Rect rect;
    // Multiplies the bitmap's colours, or fills the rectangle when there is no bitmap.
    glm::vec4 color{1, 1, 1, 1};
    const UiBitmap* bitmap = nullptr;
    // The canvas's sort order: below 0 the quad belongs behind the world.
    int sortOrder = 0;
};

} // namespace engine::ui
