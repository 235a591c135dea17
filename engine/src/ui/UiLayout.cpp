// SPDX-License-Identifier: GPL-3.0-or-later
#include "UiLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

// Places interface elements in their root canvas's units by walking the object tree. Resolve
// climbs to the root canvas, or to the design area when there is none, then applies Child on the
// way back down, so each step needs only its parent's rectangle and accumulated scale.
Canvas* UiLayout::RootCanvas(const GameObject& object) {
    Canvas* found = nullptr;
    for (const GameObject* o = &object; o; o = o->parent()) {
        // No stop at the first match: the last one found is the outermost.
        if (auto* c = o->GetComponent<Canvas>()) found = c;
    }
    return found;
}

ElementLayout UiLayout::Child(const ElementLayout& parent, const GameObject& object) {
    const RectTransform* rt = object.GetComponent<RectTransform>();
    if (!rt) return parent;
    const glm::vec2 local = glm::vec2(object.localPosition());
    const glm::vec2 ownScale = glm::vec2(object.localScale());
    const glm::vec2 safeScale{parent.scale.x != 0 ? parent.scale.x : 1,
                              parent.scale.y != 0 ? parent.scale.y : 1};

    // Anchors span a part of the parent; offsets and sizes are in the parent's own (unscaled) units.
    const glm::vec2 anchorMinPoint = parent.rect.min + rt->anchorMin * parent.rect.size;
    const glm::vec2 anchorSpan = (rt->anchorMax - rt->anchorMin) * parent.rect.size;
    const glm::vec2 pivotPoint = anchorMinPoint + anchorSpan * rt->pivot + local * parent.scale;
    const glm::vec2 scale = parent.scale * ownScale;
    // The span already carries the parent's scale, so that is divided out before the combined
    // scale goes on. With parent scale 2, span 200, sizeDelta 10 and own scale 1, the size is (100
    // + 10) * 2 = 220.
    const glm::vec2 size = (anchorSpan / safeScale + rt->sizeDelta) * scale;

    ElementLayout out;
    out.scale = scale;
    out.rect.size = size;
    out.rect.min = pivotPoint - size * rt->pivot;
    // A negative scale mirrors; keep the rectangle's size positive.
    for (int i = 0; i < 2; ++i) {
        // Min 100 with size -50 becomes min 50 with size 50.
        if (out.rect.size[i] < 0) {
            out.rect.min[i] += out.rect.size[i];
            out.rect.size[i] = -out.rect.size[i];
        }
    }
    return out;
}

ElementLayout UiLayout::Resolve(const GameObject& object) {
    const Canvas* own = object.GetComponent<Canvas>();
    const GameObject* parent = object.parent();
    if (own && RootCanvas(object) == own) return {own->rect(), {1, 1}};
    if (!parent) {
        // Not under a canvas: laid out against the design area.
        ElementLayout area{{{0, 0}, UiSystem::kDesignSize}, {1, 1}};
        return Child(area, object);
    }
    return Child(Resolve(*parent), object);
}

} // namespace engine::ui
