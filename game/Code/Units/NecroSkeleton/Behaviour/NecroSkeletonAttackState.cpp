// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Units/NecroSkeleton/Behaviour/NecroSkeletonAttackState.h"
#include "Code/Utilits/GameTrace.h"

#include "Code/Units/NecroSkeleton/Behaviour/NecroSkeletonRunState.h"
#include "Code/Units/NecroSkeleton/NecroSkeletonController.h"
#include "Code/World/Game.h"

void NecroSkeletonAttackState::OnEnterState() {
    _swung = 0;
    Play("attack2");
    engine::Log::Info("Skeleton attack state enter");
}

void NecroSkeletonAttackState::OnUpdateState() {
    NecroSkeletonController& c = *necroSkeletonController;
    _swung += time().deltaTime();
    // Still while it draws back: running on into the player, it would strike before the swing
    // could be seen.
    if (_swung >= kWindUp) {
        if (!c.dead) c.CheckHit();
        c.Move(NecroSkeletonController::kRunSpeed);
    }
    if (Finished()) c.ChangeState<NecroSkeletonRunState>();
    // Written every frame: only into the traced story, where a reader follows the fight.
    if (GameTrace::enabled()) engine::Log::Info("Skeleton attack state update");
}

void NecroSkeletonAttackState::OnExitState() {
    engine::Log::Info("Skeleton attack state exit");
}
