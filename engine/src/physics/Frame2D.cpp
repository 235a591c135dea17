#include "physics/Frame2D.h"

#include "engine/core/GameObject.h"

#include <cmath>

namespace engine {
namespace {
bool Finite(const glm::vec2& v) { return std::isfinite(v.x) && std::isfinite(v.y); }
glm::vec2 Rotate(const glm::vec2& v, float c, float s) { return {c * v.x - s * v.y, s * v.x + c * v.y}; }
} // namespace

bool Frame2D::IsFinite() const { return Finite(x) && Finite(y) && Finite(t); }

Frame2D Frame2D::OfObject(const GameObject& object, float& worldZ) {
    const glm::mat4 m = object.localToWorld();
    Frame2D f;
    f.x = {m[0][0], m[0][1]};
    f.y = {m[1][0], m[1][1]};
    f.t = {m[3][0], m[3][1]};
    worldZ = m[3][2];
    return f;
}

Pose2D Frame2D::RigidPart() const {
    Pose2D pose;
    pose.position = t;
    // The direction of the local y axis, turned back a quarter, gives the same
    // angle for a frame and for its mirror image about the y axis.
    glm::vec2 up = y;
    if (glm::dot(up, up) < 1e-12f) {
        // Flattened y axis: fall back on x, unmirrored.
        glm::vec2 right = Determinant() < 0 ? -x : x;
        pose.angle = glm::dot(right, right) < 1e-12f ? 0.0f : std::atan2(right.y, right.x);
        return pose;
    }
    pose.angle = std::atan2(-up.x, up.y);
    return pose;
}

Frame2D Frame2D::RelativeTo(const Pose2D& body) const {
    const float c = std::cos(body.angle);
    const float s = std::sin(body.angle);
    Frame2D r;
    r.x = Rotate(x, c, -s);
    r.y = Rotate(y, c, -s);
    r.t = Rotate(t - body.position, c, -s);
    return r;
}

bool Frame2D::Near(const std::array<float, 6>& a, const std::array<float, 6>& b, float tolerance) {
    for (size_t i = 0; i < a.size(); ++i) {
        if (!(std::fabs(a[i] - b[i]) <= tolerance)) return false;
    }
    return true;
}

} // namespace engine
