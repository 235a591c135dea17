#include "Code/Units/NecroSkeleton/Behaviour/NecroSkeletonIdleState.h"

#include "Code/Units/NecroSkeleton/Behaviour/NecroSkeletonRunState.h"
#include "Code/Units/NecroSkeleton/NecroSkeletonController.h"
#include "Code/World/Game.h"

void NecroSkeletonIdleState::OnEnterState() {
    Play("Idle");
    engine::Log::Info("Skeleton idle state enter");
}

void NecroSkeletonIdleState::OnUpdateState() {
    if (Finished()) necroSkeletonController->ChangeState<NecroSkeletonRunState>();
    engine::Log::Info("Skeleton idle state update");
}

void NecroSkeletonIdleState::OnExitState() {
    engine::Log::Info("Skeleton idle state exit");
}
