#pragma once
#include <glm/glm.hpp>

namespace engine::ui {

// The camera's view as the interface needs it: screen positions (design
// pixels, top-left origin, y down) to world positions and back. Interface
// rectangles take their world position on the camera's plane through it, so a
// rectangle placed at a world position is drawn where the camera shows that point.
class ScreenProjection {
public:
    virtual ~ScreenProjection() = default;
    // The world point under a screen position, at the given world depth (z).
    virtual glm::vec3 ScreenToWorld(glm::vec2 screen, float depth) const = 0;
    virtual glm::vec2 WorldToScreen(const glm::vec3& world) const = 0;
};

} // namespace engine::ui
