// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

// One animated property of one object, keyed over a clip's time. The object
// is found by a path of child names from the animator's object ("" is the
// object itself). Transforms and the active flag are set by the animator;
// every other property goes to the object's components through
// AnimatedProperties.
class AnimationTrack {
public:
    enum class Target {
        PositionX,
        PositionY,
        PositionZ,
        RotationX,
        RotationY,
        RotationZ,
        ScaleX,
        ScaleY,
        ScaleZ,
        Active,
        Component,
    };
    enum class Kind { Number, Color, Text, Flag };

    std::string path;
    std::string property;
    Target target = Target::Component;
    Kind kind = Kind::Number;
    // Numbers and colours blend linearly between keys unless stepped; texts and flags always step.
    bool stepped = false;
    std::vector<float> times;
    // Numbers in x, flags as 0 or 1 in x, colours as r, g, b, a.
    std::vector<glm::vec4> values;
    std::vector<std::string> texts;

    // The key in force at time t: the last one at or before t (the first before it).
    size_t KeyAt(float t) const;
    // Blended (or stepped) value at t.
    glm::vec4 ValueAt(float t) const;
    float lastTime() const { return times.empty() ? 0.0f : times.back(); }
    bool isTransform() const { return target != Target::Active && target != Target::Component; }
};

} // namespace engine
