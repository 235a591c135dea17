// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/core/Core.h"

#include <glm/glm.hpp>

class DisplacerController;

// The arena's displacer: built inactive at its capsule, facing right, until the arena's
// phase one brings it out.
class DisplacerPrefab final {
public:
    static DisplacerController& Build(engine::Scene& scene, glm::vec3 at);
};
