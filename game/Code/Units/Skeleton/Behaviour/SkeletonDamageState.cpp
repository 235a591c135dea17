#include "Code/Units/Skeleton/Behaviour/SkeletonDamageState.h"

#include "Code/Units/Skeleton/SkeletonController.h"
#include "Code/World/Game.h"
#include "engine/anim/Animator.h"

void SkeletonDamageState::OnEnterState() {
    Play("Hit");
    engine::Log::Info("Skeleton damage state enter");
}

// Left only through EnableRunStateFromAnimator, which the clip's end calls.
void SkeletonDamageState::OnUpdateState() {
    engine::Log::Info("Skeleton damage state update");
}

void SkeletonDamageState::OnExitState() {
    engine::Log::Info("Skeleton damage state exit");
}
