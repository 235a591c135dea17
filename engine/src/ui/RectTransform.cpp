// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ui/RectTransform.h"

#include "OrthographicProjection.h"
#include "UiLayout.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"

#include <cmath>

namespace engine::ui {

// Places an interface element through its anchors, its size and the object's local position, and
// reads the resulting rectangle back from UiLayout. The setters only write those inputs, and
// canvasRect resolves the layout anew on each call. Rectangles come in canvas units; the root
// canvas, when there is one, converts them to design pixels and on to the world.
glm::vec2 RectTransform::anchoredPosition() const {
    return glm::vec2(gameObject().localPosition());
}

void RectTransform::SetAnchoredPosition(glm::vec2 position) {
    const glm::vec3 local = gameObject().localPosition();
    gameObject().SetLocalPosition({position.x, position.y, local.z});
}

RectTransform& RectTransform::Place(glm::vec2 anchor, glm::vec2 position, glm::vec2 size,
                                    glm::vec2 pivotPoint) {
    anchorMin = anchorMax = anchor;
    pivot = pivotPoint;
    sizeDelta = size;
    SetAnchoredPosition(position);
    return *this;
}

RectTransform& RectTransform::Stretch(glm::vec2 minAnchor, glm::vec2 maxAnchor, glm::vec2 marginTopLeft,
                                      glm::vec2 marginBottomRight) {
    anchorMin = minAnchor;
    anchorMax = maxAnchor;
    // Margins of 10 left and 20 right give a sizeDelta.x of -30; with a pivot of 0.5 the position
    // is then 10 - 15 = -5.
    sizeDelta = -(marginTopLeft + marginBottomRight);
    SetAnchoredPosition(marginTopLeft + sizeDelta * pivot);
    return *this;
}

Rect RectTransform::canvasRect() const {
    return UiLayout::Resolve(gameObject()).rect;
}

Canvas* RectTransform::canvas() const {
    return UiLayout::RootCanvas(gameObject());
}

Rect RectTransform::designRect() const {
    const Rect r = canvasRect();
    const Canvas* c = canvas();
    if (!c) return r;
    return {c->CanvasToDesign(r.min), r.size * c->scaleFactor()};
}

glm::vec3 RectTransform::position() const {
    const Rect r = designRect();
    const glm::vec2 design = r.min + r.size * pivot;
    if (const Canvas* c = canvas()) return c->DesignToWorld(design);
    return OrthographicProjection({0, 0}, 5, UiSystem::kDesignSize).DesignToWorld(design, 0);
}

void RectTransform::SetPosition(const glm::vec3& world) {
    const Canvas* c = canvas();
    const ElementLayout layout = UiLayout::Resolve(gameObject());
    glm::vec2 target;
    if (c) {
        target = c->DesignToCanvas(c->WorldToDesign(world));
    } else {
        target = OrthographicProjection({0, 0}, 5, UiSystem::kDesignSize).WorldToDesign(world);
    }
    const glm::vec2 current = layout.rect.min + layout.rect.size * pivot;
    // Offsets are in the parent's units; undo the parent's scale.
    glm::vec2 parentScale = layout.scale / glm::vec2(gameObject().localScale());
    for (int i = 0; i < 2; ++i) {
        // An own scale of 0 makes the quotient NaN or infinite, and a parent scale of 0 would be
        // divided by below; such an axis counts as 1.
        if (!(parentScale[i] != 0) || !std::isfinite(parentScale[i])) parentScale[i] = 1;
    }
    SetAnchoredPosition(anchoredPosition() + (target - current) / parentScale);
}

} // namespace engine::ui
