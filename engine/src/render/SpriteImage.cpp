// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/render/SpriteImage.h"

namespace engine {

// Records a picture's file, kind and size; no pixels are read here.
SpriteImage::SpriteImage(std::string file, bool vector, glm::ivec2 size)
    : _file(std::move(file)), _vector(vector), _size(size) {}

} // namespace engine
