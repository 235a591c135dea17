// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <glm/glm.hpp>

namespace engine {

// How the physics world simulates. One world unit is one metre to the solver.
struct PhysicsSettings {
    glm::vec2 gravity{0.0f, -9.81f};
    int velocityIterations = 8;
    int positionIterations = 3;
};

} // namespace engine
