// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <glm/glm.hpp>

namespace engine {

class Collider;

// The first collider a ray met. A ray that starts inside a collider hits it
// at distance 0, at its start point, with the normal facing back along the ray.
struct RaycastHit {
    Collider* collider = nullptr;
    glm::vec2 point{0, 0};
    glm::vec2 normal{0, 0};
    float distance = 0;
    // Distance as a share of the ray's length.
    float fraction = 0;

    explicit operator bool() const { return collider != nullptr; }
};

} // namespace engine
