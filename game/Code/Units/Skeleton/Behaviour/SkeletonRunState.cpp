// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Units/Skeleton/Behaviour/SkeletonRunState.h"
#include "Code/Utilits/GameTrace.h"

#include "Code/Units/Skeleton/Behaviour/SkeletonAttackState.h"
#include "Code/Units/Skeleton/Behaviour/SkeletonDefenseState.h"
#include "Code/Units/Skeleton/SkeletonController.h"
#include "Code/World/Game.h"
#include "engine/anim/Animator.h"

void SkeletonRunState::OnEnterState() {
    Play("Run");
    engine::Log::Info("Skeleton run state enter");
}

void SkeletonRunState::OnUpdateState() {
    SkeletonController& c = *skeletonController;
    const float dt = time().deltaTime();
    _moveTime += dt;
    if (_moveTime >= MoveTime) c.ChangeState<SkeletonDefenseState>();
    // The steps go on after a change, as the skeleton was made: a player right in front
    // still draws a swing instead of the stance.
    if (c.PlayerAhead(SkeletonController::kSight)) {
        c.Move(SkeletonController::kRunSpeed);
    } else {
        if (_waitTime >= RotationWaitTime) {
            c.Rotation();
            _waitTime = 0;
        }
        _waitTime += dt;
    }
    if (c.PlayerAhead(SkeletonController::kReach)) c.ChangeState<SkeletonAttackState>();
    // Written every frame: only into the traced story, where a reader follows the fight.
    if (GameTrace::enabled()) engine::Log::Info("Skeleton run state update");
}

void SkeletonRunState::OnExitState() {
    _moveTime = 0;
    _waitTime = 0;
    engine::Log::Info("Skeleton run state exit");
}
