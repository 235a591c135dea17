// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Units/Skeleton/Behaviour/SkeletonDefenseState.h"
#include "Code/Utilits/GameTrace.h"

#include "Code/Units/Skeleton/Behaviour/SkeletonRunState.h"
#include "Code/Units/Skeleton/SkeletonController.h"
#include "Code/World/Game.h"
#include "engine/anim/Animator.h"

// Holds the skeleton in its "Deff" clip while _timerTime adds up frame times, then sends it back
// to running. SkeletonController::Hit recognises the stance by this state's type, so a blow can
// end it early through another state change.
void SkeletonDefenseState::OnEnterState() {
    Play("Deff");
    engine::Log::Info("Skeleton defense state enter");
}

void SkeletonDefenseState::OnUpdateState() {
    if (_timerTime < HurtTime) {
        _timerTime += time().deltaTime();
    } else {
        // The frame that brings the timer to 10 s still stays; the next update makes the change.
        skeletonController->ChangeState<SkeletonRunState>();
    }
    // Written every frame: only into the traced story, where a reader follows the fight.
    if (GameTrace::enabled()) engine::Log::Info("Skeleton defense state update");
}

void SkeletonDefenseState::OnExitState() {
    // Cleared on leaving, so a stance cut short by a blow does not shorten the next one.
    _timerTime = 0;
    engine::Log::Info("Skeleton defense state exit");
}
