#include "Code/Units/Skeleton/Behaviour/SkeletonAttackState.h"

#include "Code/Units/Skeleton/Behaviour/SkeletonRunState.h"
#include "Code/Units/Skeleton/SkeletonController.h"
#include "Code/World/Game.h"
#include "engine/anim/Animator.h"

void SkeletonAttackState::OnEnterState() {
    Play("Attack");
    engine::Log::Info("Skeleton attack state enter");
}

void SkeletonAttackState::OnUpdateState() {
    SkeletonController& c = *skeletonController;
    if (!c.dead) c.CheckHit();
    if (Finished()) c.ChangeState<SkeletonRunState>();
    engine::Log::Info("Skeleton attack state update");
}

void SkeletonAttackState::OnExitState() {
    engine::Log::Info("Skeleton attack state exit");
}
