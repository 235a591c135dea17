// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Units/NecroSkeleton/WayPoint.h"

// A waypoint kind with no action of its own: a skeleton passing it goes on as it was. The
// arena authors none; one placed anyway says so once.
class MovePoint final : public WayPoint {
public:
    void WayPointAction(NecroSkeletonController& necroSkeletonController) override;

private:
    bool _warned = false;
};
