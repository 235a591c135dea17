// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <vector>

#include <glm/glm.hpp>

namespace engine {

// The convex hull of a point set, counter-clockwise, without points closer
// than the weld distance to one already kept and without collinear points.
// Box2D quietly swaps a degenerate polygon for a unit box, so every polygon
// is checked here before it reaches the solver.
class ConvexHull {
public:
    // Returns the hull's corners in `out` (cleared first); `scratch` is working space,
    // so that rebuilding a shape allocates nothing once the buffers have grown.
    static void Compute(const glm::vec2* points, int count, float weldDistance,
                        std::vector<glm::vec2>& scratch, std::vector<glm::vec2>& out);
    // Twice the signed area of a counter-clockwise polygon.
    static float DoubleArea(const std::vector<glm::vec2>& polygon);
};

} // namespace engine
