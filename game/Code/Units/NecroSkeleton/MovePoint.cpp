// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Units/NecroSkeleton/MovePoint.h"

// Logs a warning on the first pass only and leaves the skeleton's state alone.
void MovePoint::WayPointAction(NecroSkeletonController& /*necroSkeletonController*/) {
    if (_warned) return;
    _warned = true;
    engine::Log::WarningF("Waypoint ", gameObject().name(), " has no action: the skeleton goes on as it was");
}
