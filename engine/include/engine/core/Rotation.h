// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

// Rotation conventions of the engine: left-handed, y up, the camera looking
// along +z. Euler angles (degrees) are applied about z, then x, then y, and
// read back normalised into [0, 360) on each axis.
class Rotation {
public:
    static glm::quat Euler(float x, float y, float z);
    static glm::quat Euler(const glm::vec3& degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
    // Read back in [0, 360); angles within a hair of a multiple of 90 are snapped to it
    // so a facing of exactly 0 or 180 about y compares equal.
    static glm::vec3 ToEuler(const glm::quat& q);
    static glm::quat AngleAxis(float degrees, const glm::vec3& axis);
    // Aligns +z with forward and keeps +y as close to up as possible.
    static glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up = {0, 1, 0});
    // Shortest turn taking from onto to; opposite vectors turn 180 degrees about
    // the axis perpendicular to them nearest to +y (or +z when they lie along y).
    static glm::quat FromTo(const glm::vec3& from, const glm::vec3& to);
    static glm::quat Slerp(const glm::quat& a, const glm::quat& b, float t);
    static glm::quat RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees);
    static float Angle(const glm::quat& a, const glm::quat& b);
    static float NormalizeAngle(float degrees); // into [0, 360)
    static glm::quat Identity() { return glm::quat(1, 0, 0, 0); }
};

} // namespace engine
