// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Units/NecroSkeleton/WayPoint.h"

// Turns a passing skeleton about where it runs: at a platform's end.
class RotatePoint final : public WayPoint {
public:
    void WayPointAction(NecroSkeletonController& necroSkeletonController) override;
};
