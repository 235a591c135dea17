// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Units/NecroSkeleton/Behaviour/NecroSkeletonIdleState.h"
#include "Code/Utilits/GameTrace.h"

#include "Code/Units/NecroSkeleton/Behaviour/NecroSkeletonRunState.h"
#include "Code/Units/NecroSkeleton/NecroSkeletonController.h"
#include "Code/World/Game.h"

void NecroSkeletonIdleState::OnEnterState() {
    Play("Idle");
    engine::Log::Info("Skeleton idle state enter");
}

void NecroSkeletonIdleState::OnUpdateState() {
    if (Finished()) necroSkeletonController->ChangeState<NecroSkeletonRunState>();
    // Written every frame: only into the traced story, where a reader follows the fight.
    if (GameTrace::enabled()) engine::Log::Info("Skeleton idle state update");
}

void NecroSkeletonIdleState::OnExitState() {
    engine::Log::Info("Skeleton idle state exit");
}
