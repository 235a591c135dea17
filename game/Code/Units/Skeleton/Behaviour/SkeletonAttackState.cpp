// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Units/Skeleton/Behaviour/SkeletonAttackState.h"
#include "Code/Utilits/GameTrace.h"

#include "Code/Units/Skeleton/Behaviour/SkeletonRunState.h"
#include "Code/Units/Skeleton/SkeletonController.h"
#include "Code/World/Game.h"
#include "engine/anim/Animator.h"

// Plays one swing: entry starts the clip and zeroes _swung, so that each swing has its own
// wind-up, then CheckHit is asked every frame until the clip finishes and the skeleton runs again.
void SkeletonAttackState::OnEnterState() {
    _swung = 0;
    Play("Attack");
    engine::Log::Info("Skeleton attack state enter");
}

void SkeletonAttackState::OnUpdateState() {
    SkeletonController& c = *skeletonController;
    _swung += time().deltaTime();
    // At 60 frames a second the tests begin around the 21st frame.
    if (!c.dead && _swung >= kWindUp) c.CheckHit();
    if (Finished()) c.ChangeState<SkeletonRunState>();
    // Written every frame: only into the traced story, where a reader follows the fight.
    if (GameTrace::enabled()) engine::Log::Info("Skeleton attack state update");
}

void SkeletonAttackState::OnExitState() {
    engine::Log::Info("Skeleton attack state exit");
}
