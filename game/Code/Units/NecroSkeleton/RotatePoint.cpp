// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Units/NecroSkeleton/RotatePoint.h"

#include "Code/Units/NecroSkeleton/Behaviour/NecroSkeletonRotateState.h"
#include "Code/Units/NecroSkeleton/NecroSkeletonController.h"

// Starts the plain turn, which is made on entry; the state's next update sends the skeleton
// running again.
void RotatePoint::WayPointAction(NecroSkeletonController& necroSkeletonController) {
    necroSkeletonController.ChangeState<NecroSkeletonRotateState>();
}
