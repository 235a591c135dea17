// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/render/Letterbox.h"

#include <algorithm>

namespace engine {

// Fits a design area into a screen at one scale, centred: 100 x 100 on 300 x 200 gives scale 2 and
// origin (50, 0).
Letterbox::Letterbox(glm::vec2 designSize, glm::vec2 screenSize) : _design(designSize), _screen(screenSize) {
    // Written as negated tests so that NaN falls back too.
    if (!(_design.x > 0) || !(_design.y > 0)) _design = {kDesignWidth, kDesignHeight};
    if (!(_screen.x > 0) || !(_screen.y > 0)) _screen = _design;
    _scale = std::min(_screen.x / _design.x, _screen.y / _design.y);
    _origin = (_screen - _design * _scale) * 0.5f;
}

bool Letterbox::ContainsScreenPoint(glm::vec2 screen) const {
    glm::vec2 d = ScreenToDesign(screen);
    return d.x >= 0 && d.y >= 0 && d.x < _design.x && d.y < _design.y;
}

} // namespace engine
