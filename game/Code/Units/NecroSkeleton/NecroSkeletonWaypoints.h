// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Units/NecroSkeleton/WayPoint.h"
#include "engine/core/Core.h"

#include <vector>

// One of the arena's two sets of waypoints, kept together for the arena and its authors. The
// grouping has no part in play: each waypoint acts through its own trigger and `Clockwise`.
class NecroSkeletonWaypoints final : public engine::Component {
public:
    std::vector<engine::Handle<WayPoint>> WayPoints;
    bool Clockwise = false;
};
