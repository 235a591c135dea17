// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/ui/Graphic.h"

#include <memory>

namespace engine {
class Sprite;
}

namespace engine::ui {

// A sprite's picture stretched over the element's rectangle, or a plain
// coloured rectangle when it has none, tinted by its colour.
class Image final : public Graphic {
public:
    std::shared_ptr<const Sprite> sprite;
    // Fits the picture inside the rectangle without stretching it.
    bool preserveAspect = false;

    void Draw(UiDrawContext& context) override;
};

} // namespace engine::ui
