// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/ui/Rect.h"

#include <glm/glm.hpp>

namespace engine {
class GameObject;
}

namespace engine::ui {

class Canvas;
class RectTransform;

// Where an element lies, in the units of its root canvas, and the scale its
// ancestors put on it.
struct ElementLayout {
    Rect rect;
    glm::vec2 scale{1, 1};
};

// The layout rules, used top-down while drawing and bottom-up for one element.
class UiLayout {
public:
    // The canvas at the top of the object's hierarchy, if any.
    static Canvas* RootCanvas(const GameObject& object);
    // The element inside its parent's layout. An object without a rectangle fills its parent.
    static ElementLayout Child(const ElementLayout& parent, const GameObject& object);
    // The whole way up to the root canvas.
    static ElementLayout Resolve(const GameObject& object);
};

} // namespace engine::ui
