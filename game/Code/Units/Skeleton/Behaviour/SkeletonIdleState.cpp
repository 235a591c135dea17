// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Units/Skeleton/Behaviour/SkeletonIdleState.h"
#include "Code/Utilits/GameTrace.h"

#include "Code/Units/Skeleton/Behaviour/SkeletonRunState.h"
#include "Code/Units/Skeleton/SkeletonController.h"
#include "Code/World/Game.h"
#include "engine/anim/Animator.h"

void SkeletonIdleState::OnEnterState() {
    Play("Idle");
    engine::Log::Info("Skeleton idle state enter");
}

void SkeletonIdleState::OnUpdateState() {
    if (Finished()) skeletonController->ChangeState<SkeletonRunState>();
    // Written every frame: only into the traced story, where a reader follows the fight.
    if (GameTrace::enabled()) engine::Log::Info("Skeleton idle state update");
}

void SkeletonIdleState::OnExitState() {
    engine::Log::Info("Skeleton idle state exit");
}
