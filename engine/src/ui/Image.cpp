#include "engine/ui/Image.h"

#include "engine/ui/UiDrawTarget.h"

namespace engine::ui {

void Image::Draw(UiDrawContext& context) {
    const glm::vec4 tint = drawColor();
    if (tint.w <= 0) return;
    UiQuad quad;
    quad.rect = context.screenRect;
    quad.color = tint;
    quad.bitmap = sprite && !sprite->empty() ? sprite.get() : nullptr;
    quad.sortOrder = context.sortOrder;
    if (quad.bitmap && preserveAspect) {
        const glm::vec2 picture{static_cast<float>(sprite->width()), static_cast<float>(sprite->height())};
        const float fit = glm::min(quad.rect.size.x / picture.x, quad.rect.size.y / picture.y);
        const glm::vec2 size = picture * fit;
        quad.rect.min += (quad.rect.size - size) * 0.5f;
        quad.rect.size = size;
    }
    context.target.Draw(quad);
}

} // namespace engine::ui
