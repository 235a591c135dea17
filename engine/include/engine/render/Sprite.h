// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/render/SpriteImage.h"

#include <memory>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

namespace engine {

class Engine;

// A sprite: a rectangle of a picture, a pivot and a scale into world units.
// Sprites are shared, immutable resources; renderers hold them by shared pointer.
class Sprite {
public:
    // `rect` is x, y, width, height in the picture's pixels (origin top left).
    // `pivot` is normalised within the rectangle from its bottom-left corner
    // (0.5, 0 is the middle of the bottom edge: the feet).
    Sprite(std::string name, std::shared_ptr<const SpriteImage> image, glm::vec4 rect, glm::vec2 pivot,
           float pixelsPerUnit);

    // The sprite at a resource path ("Images/Skins/DefaultSkin/Fence"), through the
    // current engine's sprite library. Empty (with one warning naming the path)
    // when nothing is found there, or when no engine exists.
    static std::shared_ptr<const Sprite> Load(std::string_view path);
    static std::shared_ptr<const Sprite> Load(Engine& engine, std::string_view path);

    // The resource path it was loaded from, or the name it was made with.
    const std::string& name() const { return _name; }
    const std::shared_ptr<const SpriteImage>& image() const { return _image; }
    glm::vec4 rect() const { return _rect; }
    glm::vec2 pivot() const { return _pivot; }
    float pixelsPerUnit() const { return _ppu; }
    // Width and height in world units.
    glm::vec2 worldSize() const { return glm::vec2(_rect.z, _rect.w) / _ppu; }
    // The rectangle within the picture as normalised texture coordinates (u0, v0, u1, v1).
    glm::vec4 uv() const;

private:
    std::string _name;
    std::shared_ptr<const SpriteImage> _image;
    glm::vec4 _rect;
    glm::vec2 _pivot;
    float _ppu;
};

} // namespace engine
