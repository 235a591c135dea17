// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/render/Sprite.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteLibrary.h"

#include <cmath>

namespace engine {

// Ties a name to a rectangle of a shared picture, and passes loading by path on to the
// SpriteLibrary of the given or current engine. A pixels-per-unit value that is zero, negative,
// infinite or NaN is replaced by the library's default.
Sprite::Sprite(std::string name, std::shared_ptr<const SpriteImage> image, glm::vec4 rect, glm::vec2 pivot,
               float pixelsPerUnit)
    : _name(std::move(name)), _image(std::move(image)), _rect(rect), _pivot(pivot),
      _ppu(pixelsPerUnit > 0 && std::isfinite(pixelsPerUnit) ? pixelsPerUnit
                                                             : SpriteLibrary::kDefaultPixelsPerUnit) {}

std::shared_ptr<const Sprite> Sprite::Load(std::string_view path) {
    Engine* engine = Engine::Current();
    if (!engine) {
        Log::WarningF("Sprite \"", path, "\" asked for with no engine running");
        return nullptr;
    }
    return Load(*engine, path);
}

std::shared_ptr<const Sprite> Sprite::Load(Engine& engine, std::string_view path) {
    return SpriteLibrary::Of(engine).Load(path);
}

// Gives two opposite corners as fractions of the picture: x 32 and width 32 in a 128-pixel-wide
// one span 0.25 to 0.5. With no image, the rectangle is divided by 1.
glm::vec4 Sprite::uv() const {
    glm::vec2 size = _image ? glm::vec2(_image->size()) : glm::vec2(1, 1);
    if (size.x <= 0 || size.y <= 0) return {0, 0, 1, 1};
    return {_rect.x / size.x, _rect.y / size.y, (_rect.x + _rect.z) / size.x, (_rect.y + _rect.w) / size.y};
}

} // namespace engine
