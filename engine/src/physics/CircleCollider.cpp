// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/physics/CircleCollider.h"

#include "physics/Frame2D.h"
#include "physics/ShapeBuffer.h"

#include <algorithm>
#include <cmath>

#include <box2d/b2_common.h>

namespace engine {

// Turns a radius and an offset into a circle in the body's frame. SetRadius keeps the old radius
// when given a bad one, while BuildShape repeats the checks for values the constructor took
// unchecked.
CircleCollider::CircleCollider(float radius, const glm::vec2& offset) : _radius(radius) {
    Collider::SetOffsetUnchecked(offset);
}

void CircleCollider::SetRadius(float radius) {
    if (!std::isfinite(radius) || !(radius > 0)) {
        Warn("radius ", radius, " refused: it must be positive; kept at ", _radius);
        return;
    }
    if (radius == _radius) return;
    _radius = radius;
    MarkShapeDirty();
}

bool CircleCollider::BuildShape(const Frame2D& toBody, ShapeBuffer& out, std::string& problem) const {
    if (!std::isfinite(_radius) || !(_radius > 0)) {
        problem = Log::Join("radius ", _radius, " is not positive");
        return false;
    }
    if (!Finite(offset())) {
        problem = "its offset is not a finite number";
        return false;
    }
    // Uneven scale still yields a circle, sized by the longer axis: radius 0.5 with axis lengths 2
    // and 3 becomes 1.5.
    const float scale = std::max(glm::length(toBody.x), glm::length(toBody.y));
    const float radius = _radius * scale;
    // Tested after scaling, since a valid radius can still overflow or shrink below half the slop.
    if (!std::isfinite(radius) || radius < 0.5f * b2_linearSlop) {
        problem = "the shape spans no area (zero size or scale)";
        return false;
    }
    out.SetCircle(toBody.Apply(offset()), radius);
    return true;
}

} // namespace engine
