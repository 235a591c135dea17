// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <glm/glm.hpp>

namespace engine::ui {

// What a pointer handler is told: which pointer (the mouse is -1, touches
// count from 0, the first finger down being 0) and where, in design pixels
// (the 1920 x 1080 design area, origin top left, y down) whatever the window's size.
struct PointerEventData {
    int pointerId = 0;
    glm::vec2 position{0, 0};
    // Where this pointer went down.
    glm::vec2 pressPosition{0, 0};
    // Movement since the pointer's last event.
    glm::vec2 delta{0, 0};
};

} // namespace engine::ui
