// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Units/NecroSkeleton/Behaviour/NecroSkeletonDeathState.h"
#include "Code/Utilits/GameTrace.h"

#include "Code/Units/NecroSkeleton/NecroSkeletonController.h"
#include "Code/World/Game.h"

void NecroSkeletonDeathState::OnEnterState() {
    Play("Death");
    engine::Log::Info("Skeleton death state enter");
}

void NecroSkeletonDeathState::OnUpdateState() {
    if (Finished()) gameObject().SetActive(false);
    // Written every frame: only into the traced story, where a reader follows the fight.
    if (GameTrace::enabled()) engine::Log::Info("Skeleton death state update");
}

void NecroSkeletonDeathState::OnExitState() {
    engine::Log::Info("Skeleton death state exit");
}
