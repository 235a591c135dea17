// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

#include <glm/glm.hpp>

namespace engine {

// A picture file that sprites are cut from. An SVG is rasterised by the
// back-end at the size it is drawn; a PNG is used at its own size.
class SpriteImage {
public:
    SpriteImage(std::string file, bool vector, glm::ivec2 size);

    const std::string& file() const { return _file; }
    bool isVector() const { return _vector; }
    // The picture's own size in pixels (an SVG's width and height).
    glm::ivec2 size() const { return _size; }

private:
    std::string _file;
    bool _vector;
    glm::ivec2 _size;
};

} // namespace engine
