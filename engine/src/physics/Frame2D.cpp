// SPDX-License-Identifier: GPL-3.0-or-later
#include "physics/Frame2D.h"

#include "engine/core/GameObject.h"

#include <cmath>

namespace engine {
namespace {
bool Finite(const glm::vec2& v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}
glm::vec2 Rotate(const glm::vec2& v, float c, float s) {
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}
} // namespace

bool Frame2D::IsFinite() const {
    return Finite(x) && Finite(y) && Finite(t);
}

namespace {
// An object's placement as a 3x3 linear part and a translation: the same map as
// GameObject::localToWorld at a third of the cost, which matters for a street of
// scrolled pieces synced every step.
struct Placement {
    glm::mat3 linear;
    glm::vec3 origin;
};

Placement PlacementOf(const GameObject& object) {
    glm::mat3 local = glm::mat3_cast(object.localRotation());
    const glm::vec3& s = object.localScale();
    local[0] *= s.x;
    local[1] *= s.y;
    local[2] *= s.z;
    const GameObject* parent = object.parent();
    if (!parent) return {local, object.localPosition()};
    const Placement p = PlacementOf(*parent);
    return {p.linear * local, p.linear * object.localPosition() + p.origin};
}
} // namespace

Frame2D Frame2D::OfObject(const GameObject& object, float& worldZ) {
    const Placement p = PlacementOf(object);
    Frame2D f;
    f.x = {p.linear[0][0], p.linear[0][1]};
    f.y = {p.linear[1][0], p.linear[1][1]};
    f.t = {p.origin.x, p.origin.y};
    worldZ = p.origin.z;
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
