// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <vector>

namespace engine::ui {

// Pixels rendered for an interface element (text), RGBA, 8 bits each,
// straight alpha, rows top to bottom; the form the render system's texture store takes.
class UiBitmap {
public:
    int width() const { return _width; }
    int height() const { return _height; }
    bool empty() const { return _width == 0 || _height == 0; }
    const uint8_t* pixels() const { return _pixels.data(); }
    uint8_t* pixels() { return _pixels.data(); }

    // Keeps the memory when it shrinks, so rendering text again seldom allocates.
    void Resize(int width, int height);

private:
    int _width = 0;
    int _height = 0;
    std::vector<uint8_t> _pixels;
};

} // namespace engine::ui
