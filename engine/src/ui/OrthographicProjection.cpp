// SPDX-License-Identifier: GPL-3.0-or-later
#include "OrthographicProjection.h"

namespace engine::ui {

// Converts between design pixels, whose y grows downward, and world units, whose y grows upward,
// by scaling about the centre; the two methods are inverses except for depth, which WorldToDesign
// drops.
glm::vec3 OrthographicProjection::DesignToWorld(glm::vec2 design, float depth) const {
    const float ppu = PixelsPerUnit();
    return {_center.x + (design.x - _design.x * 0.5f) / ppu, _center.y - (design.y - _design.y * 0.5f) / ppu,
            depth};
}

glm::vec2 OrthographicProjection::WorldToDesign(const glm::vec3& world) const {
    const float ppu = PixelsPerUnit();
    return {_design.x * 0.5f + (world.x - _center.x) * ppu, _design.y * 0.5f - (world.y - _center.y) * ppu};
}

} // namespace engine::ui
