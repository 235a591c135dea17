// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Units/NecroSkeleton/JumpRotatePoint.h"

#include "Code/Units/NecroSkeleton/Behaviour/NecroSkeletonJumpRotateState.h"
#include "Code/Units/NecroSkeleton/NecroSkeletonController.h"

// Starts the turning hop; that state turns the skeleton on entry and returns to running by itself.
void JumpRotatePoint::WayPointAction(NecroSkeletonController& necroSkeletonController) {
    necroSkeletonController.ChangeState<NecroSkeletonJumpRotateState>();
}
