// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Units/NecroSkeleton/Behaviour/NecroSkeletonRunState.h"
#include "Code/Utilits/GameTrace.h"

#include "Code/Units/NecroSkeleton/Behaviour/NecroSkeletonAttackState.h"
#include "Code/Units/NecroSkeleton/NecroSkeletonController.h"
#include "Code/World/Game.h"

// Keeps the skeleton moving and, after each step, checks whether it has dropped out of the arena
// or has the player within reach. The other states that steer it come back here when they are
// done.
void NecroSkeletonRunState::OnEnterState() {
    Play("Run");
    engine::Log::Info("Skeleton run state enter");
}

void NecroSkeletonRunState::OnUpdateState() {
    NecroSkeletonController& c = *necroSkeletonController;
    c.Move(NecroSkeletonController::kRunSpeed);
    // The default limit is the lowest float, which no height is below, so this needs a real value
    // to act. Being lost is tested first, so a destroyed skeleton does not start a swing.
    if (gameObject().position().y < c.lostBelowY) {
        GameTrace::Line("summoned skeleton lost below the arena");
        scene().Destroy(gameObject());
    } else if (c.PlayerAhead(NecroSkeletonController::kReach)) {
        c.ChangeState<NecroSkeletonAttackState>();
    }
    // Written every frame: only into the traced story, where a reader follows the fight.
    if (GameTrace::enabled()) engine::Log::Info("Skeleton run state update");
}

void NecroSkeletonRunState::OnExitState() {
    engine::Log::Info("Skeleton run state exit");
}
