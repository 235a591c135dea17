// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>

#include <glm/glm.hpp>

namespace engine {

class GameObject;

// A rigid placement in the plane: all a Box2D body can hold.
struct Pose2D {
    glm::vec2 position{0, 0};
    float angle = 0; // radians, counter-clockwise
};

// A 2D affine map: where an object's local x and y axes and its origin land.
// Unlike a body's pose it can scale, shear and mirror.
struct Frame2D {
    glm::vec2 x{1, 0};
    glm::vec2 y{0, 1};
    glm::vec2 t{0, 0};

    glm::vec2 Apply(const glm::vec2& p) const { return x * p.x + y * p.y + t; }
    float Determinant() const { return x.x * y.y - x.y * y.x; }
    bool IsFinite() const;

    // The object's local x-y plane as the world sees it; `worldZ` receives the z of its origin.
    static Frame2D OfObject(const GameObject& object, float& worldZ);
    // The turn and place of this frame, leaving scale and mirroring aside. A
    // mirrored frame (a 180 degree turn about y) keeps the turn of its unmirrored
    // twin, so facing left does not turn the body upside down.
    Pose2D RigidPart() const;
    // This frame seen from a body placed at `body`.
    Frame2D RelativeTo(const Pose2D& body) const;

    std::array<float, 6> Packed() const { return {x.x, x.y, y.x, y.y, t.x, t.y}; }
    static bool Near(const std::array<float, 6>& a, const std::array<float, 6>& b, float tolerance);
};

} // namespace engine
