// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/core/Core.h"

class NecroSkeletonWaypoints;

// The two sets of waypoints that steer the summoned skeletons round the arena. A clockwise
// skeleton (created facing left) runs left along the floor, turns at the left wall with a hop
// that a jump point above carries on up onto the left platform, runs right off it, turns at
// the right wall and runs left again; the counter-clockwise set is its mirror image.
class ArenaWaypoints final {
public:
    ArenaWaypoints() = delete;

    struct Built {
        NecroSkeletonWaypoints& ClockwiseWaypoints;
        NecroSkeletonWaypoints& CounterClockwiseWaypoints;
    };
    static Built Build(engine::Scene& scene);

    // The triggers' bands above the floor: the floor one is met by a skeleton running on the
    // floor, the upper one only by one rising from a turn's hop, never by one running past.
    static constexpr float kFloorBandTop = 0.6f;
    static constexpr float kUpperBandBottom = 1.6f;
    static constexpr float kUpperBandTop = 2.8f;
    // The floor triggers' distance from the wall's face, and their width.
    static constexpr float kWallGap = 0.3f;
    static constexpr float kWidth = 0.3f;
};
