#pragma once
#include "engine/ui/ScreenProjection.h"

namespace engine::ui {

// An orthographic camera looking along +z: `center` is the world point in the
// middle of the screen, `halfHeight` the world distance from there to the top edge.
class OrthographicProjection final : public ScreenProjection {
public:
    OrthographicProjection(glm::vec2 center, float halfHeight, glm::vec2 screenSize)
        : _center(center), _halfHeight(halfHeight > 0 ? halfHeight : 1), _screen(screenSize) {}

    glm::vec3 ScreenToWorld(glm::vec2 screen, float depth) const override;
    glm::vec2 WorldToScreen(const glm::vec3& world) const override;

    glm::vec2 center() const { return _center; }
    float halfHeight() const { return _halfHeight; }
    void Set(glm::vec2 center, float halfHeight, glm::vec2 screenSize);

private:
    float PixelsPerUnit() const { return (_screen.y * 0.5f) / _halfHeight; }
    glm::vec2 _center;
    float _halfHeight;
    glm::vec2 _screen;
};

} // namespace engine::ui
