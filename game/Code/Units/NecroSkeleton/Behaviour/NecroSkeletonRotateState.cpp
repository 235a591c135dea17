// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Units/NecroSkeleton/Behaviour/NecroSkeletonRotateState.h"
#include "Code/Utilits/GameTrace.h"

#include "Code/Units/NecroSkeleton/Behaviour/NecroSkeletonRunState.h"
#include "Code/Units/NecroSkeleton/NecroSkeletonController.h"
#include "Code/World/Game.h"

// No clip is started here; the run state's entry plays "Run" from the new facing.
void NecroSkeletonRotateState::OnEnterState() {
    necroSkeletonController->Rotation();
    engine::Log::Info("Skeleton rotate state enter");
}

void NecroSkeletonRotateState::OnUpdateState() {
    necroSkeletonController->ChangeState<NecroSkeletonRunState>();
    // Written every frame: only into the traced story, where a reader follows the fight.
    if (GameTrace::enabled()) engine::Log::Info("Skeleton rotate state update");
}

void NecroSkeletonRotateState::OnExitState() {
    engine::Log::Info("Skeleton rotate state exit");
}
