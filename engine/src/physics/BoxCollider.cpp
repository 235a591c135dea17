// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/physics/BoxCollider.h"

#include "physics/Frame2D.h"
#include "physics/ShapeBuffer.h"

namespace engine {

// Turns a box's size and offset into a four-cornered polygon in the body's frame. The setter
// refuses bad sizes and marks the shape dirty on a real change. BuildShape checks size and offset
// again, because the constructor stores both unchecked.
BoxCollider::BoxCollider(const glm::vec2& size, const glm::vec2& offset) : _size(size) {
    // The constructor has no object to name yet; bad values are reported when the shape is built.
    Collider::SetOffsetUnchecked(offset);
}

void BoxCollider::SetSize(const glm::vec2& size) {
    if (!Finite(size) || !(size.x > 0) || !(size.y > 0)) {
        Warn("size (", size.x, ", ", size.y, ") refused: both sides must be positive; kept at (", _size.x,
             ", ", _size.y, ")");
        return;
    }
    if (size == _size) return;
    _size = size;
    MarkShapeDirty();
}

bool BoxCollider::BuildShape(const Frame2D& toBody, ShapeBuffer& out, std::string& problem) const {
    if (!Finite(_size) || !(_size.x > 0) || !(_size.y > 0)) {
        problem = Log::Join("size (", _size.x, ", ", _size.y, ") is not positive");
        return false;
    }
    if (!Finite(offset())) {
        problem = "its offset is not a finite number";
        return false;
    }
    const glm::vec2 h = _size * 0.5f;
    const glm::vec2 o = offset();
    // The offset is added before Apply, so it turns and scales with the box. Size (2, 1) gives h =
    // (1, 0.5) and local corners running counter-clockwise from (-1, -0.5).
    const glm::vec2 corners[4] = {
        toBody.Apply(o + glm::vec2(-h.x, -h.y)), toBody.Apply(o + glm::vec2(h.x, -h.y)),
        toBody.Apply(o + glm::vec2(h.x, h.y)), toBody.Apply(o + glm::vec2(-h.x, h.y))};
    return out.SetPolygon(corners, 4, problem);
}

} // namespace engine
