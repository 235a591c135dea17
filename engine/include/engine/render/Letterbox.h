// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <glm/glm.hpp>

namespace engine {

// The mapping between the window (screen pixels, origin top left, y down) and
// the fixed design resolution the game is laid out in (design pixels, same
// orientation). The design area is scaled uniformly to fit the window and
// centred; what is left over becomes bars. Drawing and pointer input use this
// one mapping, so a pointer lands where the thing under it was drawn.
class Letterbox {
public:
    static constexpr float kDesignWidth = 1920.0f;
    static constexpr float kDesignHeight = 1080.0f;

    Letterbox() = default;
    Letterbox(glm::vec2 designSize, glm::vec2 screenSize);

    glm::vec2 designSize() const { return _design; }
    glm::vec2 screenSize() const { return _screen; }
    // Screen pixels per design pixel.
    float scale() const { return _scale; }
    // Top-left corner and size of the design area inside the window, in screen pixels.
    glm::vec2 viewportOrigin() const { return _origin; }
    glm::vec2 viewportSize() const { return _design * _scale; }

    glm::vec2 ScreenToDesign(glm::vec2 screen) const { return (screen - _origin) / _scale; }
    glm::vec2 DesignToScreen(glm::vec2 design) const { return _origin + design * _scale; }
    // True when the screen point lies inside the design area (not on a bar).
    bool ContainsScreenPoint(glm::vec2 screen) const;

private:
    glm::vec2 _design{kDesignWidth, kDesignHeight};
    glm::vec2 _screen{kDesignWidth, kDesignHeight};
    glm::vec2 _origin{0, 0};
    float _scale = 1;
};

} // namespace engine
