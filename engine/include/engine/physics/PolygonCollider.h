// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/physics/Collider.h"

#include <vector>

namespace engine {

// A convex polygon: the convex hull of its points (shifted by the offset),
// with three to eight corners.
class PolygonCollider final : public Collider {
public:
    static constexpr int kMaxCorners = 8;

    PolygonCollider() = default;
    explicit PolygonCollider(std::vector<glm::vec2> points, const glm::vec2& offset = {0, 0});

    const std::vector<glm::vec2>& points() const { return _points; }
    // Fewer than three points, or points that are not finite, are refused with a warning.
    void SetPoints(std::vector<glm::vec2> points);

protected:
    bool BuildShape(const Frame2D& toBody, ShapeBuffer& out, std::string& problem) const override;

private:
    std::vector<glm::vec2> _points;
};

} // namespace engine
