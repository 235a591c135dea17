// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Units/NecroSkeleton/WayPoint.h"

// Turns a passing skeleton about with a hop: at a wall.
class JumpRotatePoint final : public WayPoint {
public:
    void WayPointAction(NecroSkeletonController& necroSkeletonController) override;
};
