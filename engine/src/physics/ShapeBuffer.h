// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <vector>

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_polygon_shape.h>
#include <glm/glm.hpp>

namespace engine {

// The Box2D shape a collider builds, in its body's frame.
struct ShapeBuffer {
    b2PolygonShape polygon;
    b2CircleShape circle;
    bool isCircle = false;
    // Working space for colliders that place many points.
    std::vector<glm::vec2> placed;

    const b2Shape& shape() const {
        if (isCircle) return circle;
        return polygon;
    }
    // A convex polygon around the points. False, with a reason, when the points
    // span too little area or the hull has more corners than Box2D allows.
    bool SetPolygon(const glm::vec2* points, int count, std::string& problem);
    void SetCircle(const glm::vec2& center, float radius);

private:
    std::vector<glm::vec2> _hull;
    std::vector<glm::vec2> _scratch;
};

} // namespace engine
