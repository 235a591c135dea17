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
        bool block = false;
        bool fire = false;
        bool shot = false;
        bool enemyInReach = false;
        bool enemyAhead = false;
        bool coinAbove = false;
    };

    // Takes in the fires of the street's tiles, pooled ones too.
    void Gather(engine::Scene& scene);
    Sight Look(engine::PhysicsWorld& physics, glm::vec2 feet) const;

private:
    std::vector<engine::Handle<Fire>> _fires;
};
