#include "engine/ui/OrthographicProjection.h"

namespace engine::ui {

void OrthographicProjection::Set(glm::vec2 center, float halfHeight, glm::vec2 screenSize) {
    _center = center;
    _halfHeight = halfHeight > 0 ? halfHeight : 1;
    _screen = screenSize;
}

glm::vec3 OrthographicProjection::ScreenToWorld(glm::vec2 screen, float depth) const {
    const float ppu = PixelsPerUnit();
    return {_center.x + (screen.x - _screen.x * 0.5f) / ppu, _center.y - (screen.y - _screen.y * 0.5f) / ppu, depth};
}

glm::vec2 OrthographicProjection::WorldToScreen(const glm::vec3& world) const {
    const float ppu = PixelsPerUnit();
    return {_screen.x * 0.5f + (world.x - _center.x) * ppu, _screen.y * 0.5f - (world.y - _center.y) * ppu};
}

} // namespace engine::ui
