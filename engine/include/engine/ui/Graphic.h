// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/core/AnimatedProperties.h"
#include "engine/core/Component.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiDrawContext.h"

#include <glm/glm.hpp>

namespace engine::ui {

// Base of the drawn interface elements (images, text). A graphic that is
// enabled and a raycast target catches pointers over its rectangle and keeps
// them from whatever lies under it; a disabled one, or one that is not a
// raycast target, lets them through.
class Graphic : public Component, public AnimatedProperties {
public:
    glm::vec4 color{1, 1, 1, 1};
    bool raycastTarget = true;
    // Multiplies the colour: how a button, slider or check box shows its state.
    glm::vec4 stateTint{1, 1, 1, 1};

    glm::vec4 drawColor() const { return color * stateTint; }
    // The graphic's rectangle in design pixels.
    Rect designRect() const;
    // Whether this graphic catches a pointer at this design position.
    bool Raycast(glm::vec2 design) const;

    // Adds the graphic's quads to the frame's list.
    virtual void Draw(UiDrawContext& context) = 0;

    // Animation clips may key "color" (r, g, b, a), "alpha" and "enabled".
    bool ApplyAnimatedProperty(std::string_view property, const AnimatedValue& value) override;
};

} // namespace engine::ui
