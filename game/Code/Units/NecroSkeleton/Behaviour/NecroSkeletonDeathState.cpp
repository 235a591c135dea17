#include "Code/Units/NecroSkeleton/Behaviour/NecroSkeletonDeathState.h"

#include "Code/Units/NecroSkeleton/NecroSkeletonController.h"
#include "Code/World/Game.h"

void NecroSkeletonDeathState::OnEnterState() {
    Play("Death");
    engine::Log::Info("Skeleton death state enter");
}

void NecroSkeletonDeathState::OnUpdateState() {
    if (Finished()) gameObject().SetActive(false);
    engine::Log::Info("Skeleton death state update");
}

void NecroSkeletonDeathState::OnExitState() {
    engine::Log::Info("Skeleton death state exit");
}
