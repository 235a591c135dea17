// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/core/Core.h"

#include <array>

// The arena's solid furniture, built from ArenaTuning: the floor, the two walls, the first
// platforms ("Roof1"), the second one ("Roof2"), the two platforms that shift, and the
// consoles ("Console"). The handles let the arena's own parts add their relays.
class ArenaGeometry final {
public:
    ArenaGeometry() = delete;

    struct Built {
        engine::Handle<engine::GameObject> root;
        engine::Handle<engine::GameObject> floor;
        std::array<engine::Handle<engine::GameObject>, 2> walls;           // left, right
        std::array<engine::Handle<engine::GameObject>, 2> firstPlatforms;  // "Roof1": left, right
        engine::Handle<engine::GameObject> secondPlatform;                 // "Roof2"
        std::array<engine::Handle<engine::GameObject>, 2> movingPlatforms; // left, right
        // The two inner consoles, then the two against the walls.
        std::array<engine::Handle<engine::GameObject>, 4> consoles;
    };

    static Built Build(engine::Scene& scene);
};
