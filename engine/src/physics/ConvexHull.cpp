// SPDX-License-Identifier: GPL-3.0-or-later
#include "physics/ConvexHull.h"

#include <algorithm>

namespace engine {
namespace {
// Builds a convex hull by welding close points, sorting the rest by x then y, and joining a lower
// and an upper chain. Cross decides each turn, and DoubleArea measures a finished polygon.
float Cross(const glm::vec2& o, const glm::vec2& a, const glm::vec2& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}
} // namespace

void ConvexHull::Compute(const glm::vec2* points, int count, float weldDistance,
                         std::vector<glm::vec2>& scratch, std::vector<glm::vec2>& out) {
    out.clear();
    std::vector<glm::vec2>& kept = scratch;
    kept.clear();
    const float weld2 = weldDistance * weldDistance;
    for (int i = 0; i < count; ++i) {
        const glm::vec2 p = points[i];
        bool unique = true;
        for (const glm::vec2& k : kept) {
            const glm::vec2 d = p - k;
            // Input order decides which point survives. With weld distance 1, points at x = 0, 0.8
            // and 1.6 keep 0 and 1.6.
            if (glm::dot(d, d) <= weld2) {
                unique = false;
                break;
            }
        }
        if (unique) kept.push_back(p);
    }
    if (kept.size() < 3) return;
    std::sort(kept.begin(), kept.end(),
              [](const glm::vec2& a, const glm::vec2& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    // Andrew's monotone chain; a turn that is not strictly left is dropped, so
    // collinear points never reach the solver.
    std::vector<glm::vec2>& hull = out;
    hull.resize(2 * kept.size());
    size_t k = 0;
    for (const glm::vec2& p : kept) {
        while (k >= 2 && Cross(hull[k - 2], hull[k - 1], p) <= 0)
            --k;
        hull[k++] = p;
    }
    // Walks back from the second-last point; `lower` stops the pops from eating into the finished
    // lower chain.
    for (size_t i = kept.size() - 1, lower = k + 1; i > 0; --i) {
        const glm::vec2& p = kept[i - 1];
        while (k >= lower && Cross(hull[k - 2], hull[k - 1], p) <= 0)
            --k;
        hull[k++] = p;
    }
    // The upper chain ends on the starting point again, so that duplicate is cut off.
    hull.resize(k > 0 ? k - 1 : 0);
    // Points all on one line leave two corners here, and the result becomes empty.
    if (hull.size() < 3) hull.clear();
}

float ConvexHull::DoubleArea(const std::vector<glm::vec2>& polygon) {
    float area = 0;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const glm::vec2& a = polygon[i];
        // The modulo closes the loop; a counter-clockwise unit square gives 2.
        const glm::vec2& b = polygon[(i + 1) % polygon.size()];
        area += a.x * b.y - a.y * b.x;
    }
    return area;
}

} // namespace engine
