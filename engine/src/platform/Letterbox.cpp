/*
 * Fits the design area into the window at one scale, centred, with bars where the shapes differ.
 */
#include "engine/platform/Letterbox.h"

#include <algorithm>

namespace engine {

Letterbox::Letterbox(glm::vec2 windowSize, glm::vec2 designSize) : _designSize(designSize) {
    if (designSize.x <= 0 || designSize.y <= 0 || windowSize.x <= 0 || windowSize.y <= 0) {
        _scale = 1;
        _offset = {0, 0};
        return;
    }
    // A 1280x720 design in a 1920x1200 window: min(1.5, 1.67) gives 1.5, so 1920x1080 is covered
    // and the offset is (0, 60).
    _scale = std::min(windowSize.x / designSize.x, windowSize.y / designSize.y);
    _offset = (windowSize - designSize * _scale) * 0.5f;
}

bool Letterbox::InView(glm::vec2 window) const {
    const glm::vec2 d = WindowToDesign(window);
    return d.x >= 0 && d.y >= 0 && d.x < _designSize.x && d.y < _designSize.y;
}

} // namespace engine
