#pragma once
#include "engine/ui/Graphic.h"
#include "engine/ui/UiBitmap.h"

#include <memory>

namespace engine::ui {

// A picture, or a plain coloured rectangle when it has none, tinted by its colour.
class Image final : public Graphic {
public:
    std::shared_ptr<const UiBitmap> sprite;
    // Fits the picture inside the rectangle without stretching it.
    bool preserveAspect = false;

    void Draw(UiDrawContext& context) override;
};

} // namespace engine::ui
