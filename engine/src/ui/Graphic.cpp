// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ui/Graphic.h"

#include "UiLayout.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

// Places a graphic in design coordinates, tests points against that rectangle and lets animations
// set its color, alpha and enabled state by name. The layout's rectangle is converted through the
// root canvas, or used as it is when there is none.
Rect Graphic::designRect() const {
    const Rect r = UiLayout::Resolve(gameObject()).rect;
    const Canvas* c = UiLayout::RootCanvas(gameObject());
    if (!c) return r;
    return {c->CanvasToDesign(r.min), r.size * c->scaleFactor()};
}

bool Graphic::Raycast(glm::vec2 design) const {
    if (!raycastTarget || !isActiveAndEnabled()) return false;
    return designRect().Contains(design);
}

bool Graphic::ApplyAnimatedProperty(std::string_view property, const AnimatedValue& value) {
    // An unknown name or a value of another type changes nothing and gives false, so "alpha" with
    // a bool leaves the color alone.
    if (property == "color") {
        if (const auto* c = std::get_if<glm::vec4>(&value)) {
            color = *c;
            return true;
        }
    } else if (property == "alpha") {
        if (const auto* a = std::get_if<float>(&value)) {
            color.w = *a;
            return true;
        }
    } else if (property == "enabled") {
        if (const auto* b = std::get_if<bool>(&value)) {
            SetEnabled(*b);
            return true;
        }
    }
    return false;
}

} // namespace engine::ui
