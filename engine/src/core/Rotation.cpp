// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/core/Rotation.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

namespace engine {
namespace {

constexpr float kSnapDegrees = 1e-3f;

float Snap(float degrees) {
    float a = Rotation::NormalizeAngle(degrees);
    for (float exact : {0.0f, 90.0f, 180.0f, 270.0f, 360.0f}) {
        if (std::fabs(a - exact) < kSnapDegrees) return exact == 360.0f ? 0.0f : exact;
    }
    return a;
}

} // namespace

float Rotation::NormalizeAngle(float degrees) {
    if (!std::isfinite(degrees)) return 0;
    float a = std::fmod(degrees, 360.0f);
    if (a < 0) a += 360.0f;
    if (a >= 360.0f) a -= 360.0f;
    return a;
}

glm::quat Rotation::AngleAxis(float degrees, const glm::vec3& axis) {
    // Exact quaternions for the quarter turns the game compares with ==.
    float a = NormalizeAngle(degrees);
    glm::vec3 n = glm::normalize(axis);
    if (a == 0.0f) return Identity();
    if (a == 180.0f) return glm::quat(0, n.x, n.y, n.z);
    return glm::angleAxis(glm::radians(degrees), n);
}

glm::quat Rotation::Euler(float x, float y, float z) {
    // Applied about z, then x, then y: q = qy * qx * qz.
    glm::quat qx = AngleAxis(x, {1, 0, 0});
    glm::quat qy = AngleAxis(y, {0, 1, 0});
    glm::quat qz = AngleAxis(z, {0, 0, 1});
    return qy * qx * qz;
}

glm::vec3 Rotation::ToEuler(const glm::quat& qIn) {
    glm::quat q = glm::normalize(qIn);
    // Rotation matrix of q = Ry * Rx * Rz; entry m[col][row] in glm.
    glm::mat3 m = glm::mat3_cast(q);
    // Row 1, column 2 of R holds -sin(x).
    float sx = -m[2][1];
    sx = std::clamp(sx, -1.0f, 1.0f);
    float x, y, z;
    if (std::fabs(sx) < 0.9999995f) {
        x = std::asin(sx);
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: fold z into y.
        x = sx > 0 ? glm::half_pi<float>() : -glm::half_pi<float>();
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    return {Snap(glm::degrees(x)), Snap(glm::degrees(y)), Snap(glm::degrees(z))};
}

glm::quat Rotation::LookRotation(const glm::vec3& forwardIn, const glm::vec3& upIn) {
    float len = glm::length(forwardIn);
    if (len < 1e-6f || !std::isfinite(len)) return Identity();
    glm::vec3 f = forwardIn / len;
    glm::vec3 up = glm::length(upIn) < 1e-6f ? glm::vec3(0, 1, 0) : glm::normalize(upIn);
    glm::vec3 r = glm::cross(up, f);
    if (glm::length(r) < 1e-6f) {
        // Forward along up: any perpendicular right will do; keep the result continuous.
        r = glm::cross(glm::vec3(0, 0, 1), f);
        if (glm::length(r) < 1e-6f) r = glm::vec3(1, 0, 0);
    }
    r = glm::normalize(r);
    glm::vec3 u = glm::cross(f, r);
    glm::mat3 basis(r, u, f); // columns: where x, y and z go
    return glm::normalize(glm::quat_cast(basis));
}

glm::quat Rotation::FromTo(const glm::vec3& fromIn, const glm::vec3& toIn) {
    float lf = glm::length(fromIn), lt = glm::length(toIn);
    if (lf < 1e-6f || lt < 1e-6f) return Identity();
    glm::vec3 a = fromIn / lf, b = toIn / lt;
    float d = glm::dot(a, b);
    if (d > 1.0f - 1e-6f) return Identity();
    if (d < -1.0f + 1e-6f) {
        // The axis perpendicular to both that lies nearest to +y (+z when they lie along y).
        glm::vec3 axis = glm::vec3(0, 1, 0) - a * a.y;
        if (glm::length(axis) < 1e-4f) axis = glm::vec3(0, 0, 1) - a * a.z;
        axis = glm::normalize(axis);
        return glm::quat(0, axis.x, axis.y, axis.z);
    }
    glm::vec3 c = glm::cross(a, b);
    glm::quat q(1.0f + d, c.x, c.y, c.z);
    return glm::normalize(q);
}

glm::quat Rotation::Slerp(const glm::quat& a, const glm::quat& b, float t) {
    return glm::normalize(glm::slerp(a, b, std::clamp(t, 0.0f, 1.0f)));
}

float Rotation::Angle(const glm::quat& a, const glm::quat& b) {
    float d = std::fabs(glm::dot(glm::normalize(a), glm::normalize(b)));
    d = std::min(d, 1.0f);
    return glm::degrees(2.0f * std::acos(d));
}

glm::quat Rotation::RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees) {
    float angle = Angle(from, to);
    if (angle <= 1e-6f || angle <= maxDegrees) return to;
    return Slerp(from, to, maxDegrees / angle);
}

} // namespace engine
