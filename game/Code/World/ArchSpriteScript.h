// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/core/Core.h"

#include <memory>

#include <glm/glm.hpp>

namespace engine {
class Sprite;
class SpriteImage;
class SpriteRenderer;
} // namespace engine

// The front part of an arch shows its parent's picture, so a skin switch of the arch
// reaches the part drawn in front of the runner too. It may show only a strip of that
// picture (the near pillar), kept where it stands in the whole.
class ArchSpriteScript final : public engine::Component {
public:
    engine::Handle<engine::SpriteRenderer> sprite;
    engine::Handle<engine::SpriteRenderer> perentSprite;
    // The part of the parent's picture shown, normalised from its bottom-left corner
    // (x0, y0, x1, y1); the whole picture by default.
    glm::vec4 cropRect{0, 0, 1, 1};

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    std::shared_ptr<const engine::Sprite> _shownFrom;
};
