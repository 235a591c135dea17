#include "Code/Units/Skeleton/Behaviour/SkeletonIdleState.h"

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
    engine::Log::Info("Skeleton idle state update");
}

void SkeletonIdleState::OnExitState() {
    engine::Log::Info("Skeleton idle state exit");
}
