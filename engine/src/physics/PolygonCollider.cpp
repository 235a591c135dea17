// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/physics/PolygonCollider.h"

#include "physics/Frame2D.h"
#include "physics/ShapeBuffer.h"

namespace engine {

// Holds a polygon's points and turns them into a Box2D shape when asked. SetPoints swaps in a new
// list only if all of it passes and then marks the shape dirty, while the constructor stores its
// points unchecked, which is why BuildShape tests count and finiteness again before handing the
// placed points to the ShapeBuffer.
PolygonCollider::PolygonCollider(std::vector<glm::vec2> points, const glm::vec2& offset)
    : _points(std::move(points)) {
    Collider::SetOffsetUnchecked(offset);
}

void PolygonCollider::SetPoints(std::vector<glm::vec2> points) {
    if (points.size() < 3) {
        Warn(points.size(), " points refused: a polygon needs at least three; kept the ", _points.size(),
             " it had");
        return;
    }
    for (const glm::vec2& p : points) {
        if (!Finite(p)) {
            Warn("points refused: (", p.x, ", ", p.y, ") is not a finite number; kept the ", _points.size(),
                 " it had");
            return;
        }
    }
    // Reached only once every point has passed, so a refused list leaves the old polygon whole.
    _points = std::move(points);
    MarkShapeDirty();
}

bool PolygonCollider::BuildShape(const Frame2D& toBody, ShapeBuffer& out, std::string& problem) const {
    if (_points.size() < 3) {
        problem = Log::Join("it has ", _points.size(), " points; a polygon needs at least three");
        return false;
    }
    if (!Finite(offset())) {
        problem = "its offset is not a finite number";
        return false;
    }
    std::vector<glm::vec2>& placed = out.placed;
    placed.clear();
    for (const glm::vec2& p : _points) {
        if (!Finite(p)) {
            problem = "one of its points is not a finite number";
            return false;
        }
        // The offset is added before the transform, so it goes through toBody together with the
        // point.
        placed.push_back(toBody.Apply(p + offset()));
    }
    return out.SetPolygon(placed.data(), static_cast<int>(placed.size()), problem);
}

} // namespace engine
