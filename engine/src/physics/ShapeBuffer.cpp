// SPDX-License-Identifier: GPL-3.0-or-later
#include "physics/ShapeBuffer.h"

#include "engine/core/Log.h"
#include "physics/ConvexHull.h"

#include <box2d/b2_common.h>

namespace engine {

// Fills the buffer with a polygon or a circle, isCircle telling shape() which one to return.
// SetPolygon reduces the points to a convex hull and hands it to Box2D only when it has enough
// area and few enough corners; after a refusal the previous polygon is still in place, so callers
// must heed the result.
bool ShapeBuffer::SetPolygon(const glm::vec2* points, int count, std::string& problem) {
    isCircle = false;
    // Box2D welds corners closer than half its linear slop; weld a little wider
    // so nothing it would merge gets through.
    ConvexHull::Compute(points, count, 0.5f * b2_linearSlop, _scratch, _hull);
    if (_hull.size() < 3 || ConvexHull::DoubleArea(_hull) < 2.0f * b2_linearSlop * b2_linearSlop) {
        problem = "the shape spans no area (zero size or scale, or all points on one line)";
        return false;
    }
    // This limit also keeps the loop below inside the fixed corners array.
    if (_hull.size() > static_cast<size_t>(b2_maxPolygonVertices)) {
        problem = Log::Join("the shape has ", _hull.size(), " corners; at most ", b2_maxPolygonVertices,
                            " are allowed");
        return false;
    }
    b2Vec2 corners[b2_maxPolygonVertices];
    for (size_t i = 0; i < _hull.size(); ++i)
        corners[i].Set(_hull[i].x, _hull[i].y);
    polygon.Set(corners, static_cast<int32>(_hull.size()));
    return true;
}

void ShapeBuffer::SetCircle(const glm::vec2& center, float radius) {
    isCircle = true;
    circle.m_p.Set(center.x, center.y);
    circle.m_radius = radius;
}

} // namespace engine
