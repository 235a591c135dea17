// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <glm/glm.hpp>

namespace engine::ui {

// An axis-aligned rectangle: its top-left corner and its size (y grows downwards).
struct Rect {
    glm::vec2 min{0, 0};
    glm::vec2 size{0, 0};

    glm::vec2 max() const { return min + size; }
    glm::vec2 center() const { return min + size * 0.5f; }
    // Edges on the top and left are inside, edges on the bottom and right are not,
    // so two rectangles that touch never both hold a point.
    bool Contains(glm::vec2 p) const {
        return p.x >= min.x && p.y >= min.y && p.x < min.x + size.x && p.y < min.y + size.y;
    }
};

} // namespace engine::ui
