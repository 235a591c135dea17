// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/World/ArchSpriteScript.h"

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

// At creation, so a pooled arch has its strip made when the pool fills, not on its first run.
void ArchSpriteScript::OnCreate() {
    sprite = GetComponent<engine::SpriteRenderer>();
    if (engine::GameObject* parent = gameObject().parent())
        perentSprite = parent->GetComponent<engine::SpriteRenderer>();
    OnFrame();
}

void ArchSpriteScript::OnFrame() {
    engine::SpriteRenderer* own = sprite.Get();
    const engine::SpriteRenderer* parent = perentSprite.Get();
    if (!own || !parent) return;
    // A new sprite is made only when the parent's picture changes (a skin switch).
    if (parent->sprite == _shownFrom) return;
    _shownFrom = parent->sprite;
    const engine::Sprite* whole = _shownFrom.get();
    if (!whole || cropRect == glm::vec4(0, 0, 1, 1)) {
        own->sprite = _shownFrom;
        return;
    }
    const glm::vec4 r = whole->rect();
    const glm::vec2 size(r.z, r.w);
    const glm::vec2 from = glm::vec2(cropRect.x, cropRect.y) * size;
    const glm::vec2 to = glm::vec2(cropRect.z, cropRect.w) * size;
    const glm::vec2 part = to - from;
    if (part.x <= 0 || part.y <= 0) return;
    // The rectangle is counted from the top left; the pivot from the strip's bottom left,
    // at the same picture point as the whole's, so the strip stays where it is in the arch.
    const glm::vec4 strip(r.x + from.x, r.y + (size.y - to.y), part.x, part.y);
    const glm::vec2 pivot = (whole->pivot() * size - from) / part;
    own->sprite = std::make_shared<engine::Sprite>(whole->name() + "#front", whole->image(), strip, pivot,
                                                   whole->pixelsPerUnit());
}
