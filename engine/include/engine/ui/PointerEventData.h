#pragma once
#include <glm/glm.hpp>

namespace engine::ui {

// What a pointer handler is told: which pointer (the mouse is -1, touches
// count from 0) and where, in screen positions (design pixels, top left origin).
struct PointerEventData {
    int pointerId = 0;
    glm::vec2 position{0, 0};
    // Where this pointer went down.
    glm::vec2 pressPosition{0, 0};
    // Movement since the pointer's last event.
    glm::vec2 delta{0, 0};
};

} // namespace engine::ui
