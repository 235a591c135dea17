// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string_view>
#include <variant>

#include <glm/glm.hpp>

namespace engine {

// A value an animation clip sets: a number, a colour (r, g, b, a), a resource
// path (a sprite frame) or a flag.
using AnimatedValue = std::variant<float, glm::vec4, std::string_view, bool>;

// Implemented by components whose properties animation clips may key (a sprite
// renderer's frame and colour, an interface image's colour). The animator
// handles the object's own transform and active flag itself.
class AnimatedProperties {
public:
    virtual ~AnimatedProperties() = default;
    // Returns false for a property this component does not have.
    virtual bool ApplyAnimatedProperty(std::string_view property, const AnimatedValue& value) = 0;
};

} // namespace engine
