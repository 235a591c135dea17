// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <glm/glm.hpp>

namespace engine::ui {

// The view the interface assumes while no camera is drawing: centred on the
// world's origin, 5 units from the middle to the top edge (the render system's
// own fallback), design pixels with the origin top left and y down.
class OrthographicProjection {
public:
    OrthographicProjection(glm::vec2 center, float halfHeight, glm::vec2 designSize)
        : _center(center), _halfHeight(halfHeight > 0 ? halfHeight : 1), _design(designSize) {}

    glm::vec3 DesignToWorld(glm::vec2 design, float depth) const;
    glm::vec2 WorldToDesign(const glm::vec3& world) const;

private:
    float PixelsPerUnit() const { return (_design.y * 0.5f) / _halfHeight; }
    glm::vec2 _center;
    float _halfHeight;
    glm::vec2 _design;
};

} // namespace engine::ui
