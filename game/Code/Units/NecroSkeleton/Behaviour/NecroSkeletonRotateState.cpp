#include "Code/Units/NecroSkeleton/Behaviour/NecroSkeletonRotateState.h"

#include "Code/Units/NecroSkeleton/Behaviour/NecroSkeletonRunState.h"
#include "Code/Units/NecroSkeleton/NecroSkeletonController.h"
#include "Code/World/Game.h"

void NecroSkeletonRotateState::OnEnterState() {
    necroSkeletonController->Rotation();
    engine::Log::Info("Skeleton rotate state enter");
}

void NecroSkeletonRotateState::OnUpdateState() {
    necroSkeletonController->ChangeState<NecroSkeletonRunState>();
    engine::Log::Info("Skeleton rotate state update");
}

void NecroSkeletonRotateState::OnExitState() {
    engine::Log::Info("Skeleton rotate state exit");
}
