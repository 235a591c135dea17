// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Units/NecroSkeleton/WayPoint.h"

// Jumps a passing skeleton forward: up onto a platform.
class JumpPoint final : public WayPoint {
public:
    void WayPointAction(NecroSkeletonController& necroSkeletonController) override;
};
