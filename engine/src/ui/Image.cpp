// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ui/Image.h"

#include "engine/render/ScreenDrawList.h"
#include "engine/render/Sprite.h"

namespace engine::ui {

// Queues one tinted quad over the design rectangle, fitted to the sprite's proportions if asked.
void Image::Draw(UiDrawContext& context) {
    const glm::vec4 tint = drawColor();
    if (tint.w <= 0) return;
    ScreenQuad quad;
    Rect r = context.designRect;
    if (sprite && preserveAspect) {
        const glm::vec4 picture = sprite->rect();
        if (picture.z > 0 && picture.w > 0) {
            // The smaller ratio keeps the whole picture inside: 50 by 50 in 200 by 100 gives
            // min(4, 2) = 2, so it is drawn 100 by 100 and moved right by 50.
            const float fit = glm::min(r.size.x / picture.z, r.size.y / picture.w);
            const glm::vec2 size = glm::vec2(picture.z, picture.w) * fit;
            r.min += (r.size - size) * 0.5f;
            r.size = size;
        }
    }
    quad.sprite = sprite.get();
    quad.position = r.min;
    quad.size = r.size;
    quad.color = tint;
    quad.sortKey = context.sortKey;
    context.list.Add(quad);
}

} // namespace engine::ui
