// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/core/Component.h"
#include "engine/ui/Rect.h"

#include <glm/glm.hpp>

namespace engine::ui {

class Canvas;

// The rectangle of an interface element, placed against its parent's
// rectangle (or the canvas): anchors are fractions of the parent (0,0 its
// top-left corner, 1,1 its bottom-right), the pivot is the point of the element
// that the anchored position places, and the size adds to the anchors' span.
// The anchored position is the object's local position (x, y), so animating
// the object's position moves the element; its local scale scales it about
// the pivot, children included. Units are canvas units, y grows downwards.
class RectTransform final : public Component {
public:
    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec2 sizeDelta{100, 100};

    glm::vec2 anchoredPosition() const;
    void SetAnchoredPosition(glm::vec2 position);
    // Shorthands for building layouts: one anchor point, or stretched between two with margins.
    RectTransform& Place(glm::vec2 anchor, glm::vec2 position, glm::vec2 size, glm::vec2 pivotPoint);
    RectTransform& Stretch(glm::vec2 minAnchor = {0, 0}, glm::vec2 maxAnchor = {1, 1},
                           glm::vec2 marginTopLeft = {0, 0}, glm::vec2 marginBottomRight = {0, 0});

    // The rectangle in the units of the canvas at the root of the hierarchy.
    Rect canvasRect() const;
    // The rectangle in design pixels.
    Rect designRect() const;
    // The canvas at the root of the element's hierarchy.
    Canvas* canvas() const;

    // The pivot's world position on the camera's plane.
    glm::vec3 position() const;
    // Moves the element so its pivot is drawn where the camera shows this world point.
    void SetPosition(const glm::vec3& world);
};

} // namespace engine::ui
