// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Units/NecroSkeleton/JumpPoint.h"

#include "Code/Units/NecroSkeleton/Behaviour/NecroSkeletonJumpState.h"
#include "Code/Units/NecroSkeleton/NecroSkeletonController.h"

// Starts the forward jump; the trigger in WayPoint has already turned away dead skeletons and the
// other set.
void JumpPoint::WayPointAction(NecroSkeletonController& necroSkeletonController) {
    necroSkeletonController.ChangeState<NecroSkeletonJumpState>();
}
