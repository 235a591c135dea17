// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/core/Core.h"

#include <vector>

class ArenaController;
class CapsulesController;
class DisplacerController;
class Game;
class NecroSkeletonWaypoints;
class Portal;
class SkeletonController;

// The boss arena's working parts: the "BossArena" object with its controller and states, the
// damage relays on the floor and the platforms, the capsules, the displacer, and the portals'
// ends (the boss portal's exit here, the end portal and its exit in the end area). The solid
// geometry and the other units are built elsewhere and handed in.
class ArenaRig final {
public:
    // What the arena's other builders made. Empty handles are allowed: the arena says which
    // it misses, once, and goes on without them.
    struct Parts {
        engine::Handle<engine::GameObject> floor;
        // Harmful from the Necromant's raised bone protection until its final phase.
        std::vector<engine::Handle<engine::GameObject>> platforms;
        // Shifted when the bone protection breaks in the final phase.
        std::vector<engine::Handle<engine::GameObject>> movingPlatforms;
        engine::Handle<SkeletonController> skeleton;
        engine::Handle<NecroSkeletonWaypoints> clockwiseWaypoints;
        engine::Handle<NecroSkeletonWaypoints> counterClockwiseWaypoints;
    };
    struct Built {
        ArenaController* arena = nullptr;
        DisplacerController* displacer = nullptr;
        CapsulesController* capsules = nullptr;
        // The boss portal's far side, shown as the player comes through.
        Portal* arrival = nullptr;
        // The way out of the arena, hidden until the Necromant's death.
        Portal* endPortal = nullptr;
        Portal* endArrival = nullptr;
    };

    // Builds the rig on the parts; joins the street's boss portal to its far side and gives
    // the run its end portal (`Game::BossPortalEndIn`).
    static Built Build(engine::Scene& scene, const Parts& parts, Game& game, Portal* bossPortal);

    // A floor, walls and platforms where the arena's measures put them, for a scene that has
    // no arena geometry of its own.
    static Parts StandIn(engine::Scene& scene);
};
