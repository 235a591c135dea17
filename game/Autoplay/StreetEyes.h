// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/core/Core.h"

#include <vector>

#include <glm/vec2.hpp>

class Fire;
namespace engine {
class PhysicsWorld;
}

// What the built-in player sees of the street ahead, as a player's eyes would: the ground
// running out, a block, a burning tile, a shot coming, an enemy in the sword's reach or further
// on, a coin overhead. Only physics queries into the world's own buffers and a list of the
// street's fires gathered once: looking allocates nothing.
class StreetEyes final {
public:
    struct Sight {
        bool pit = false;
        bool pitBehind = false;
        bool block = false;
        bool fire = false;
        bool shot = false;
        bool enemyInReach = false;
        bool enemyAhead = false;
        bool coinAbove = false;
        // From the feet to the near side of the nearest enemy or shot at the runner's height
        // ahead, to a tenth of a unit; kFar when none is seen.
        float enemyGap = kFar;
        float shotGap = kFar;
    };
    static constexpr float kFar = 99.0f;

    // Takes in the fires of the street's tiles, pooled ones too.
    void Gather(engine::Scene& scene);
    Sight Look(engine::PhysicsWorld& physics, glm::vec2 feet) const;

private:
    // Halves the span until the nearest one's side is found: a handful of area queries.
    static float Gap(engine::PhysicsWorld& physics, glm::vec2 feet, float low, float high, uint32_t layers);
    std::vector<engine::Handle<Fire>> _fires;
};
