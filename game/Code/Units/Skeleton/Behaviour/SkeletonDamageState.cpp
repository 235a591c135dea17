// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Units/Skeleton/Behaviour/SkeletonDamageState.h"
#include "Code/Utilits/GameTrace.h"

#include "Code/Units/Skeleton/SkeletonController.h"
#include "Code/World/Game.h"
#include "engine/anim/Animator.h"

void SkeletonDamageState::OnEnterState() {
    Play("Hit");
    engine::Log::Info("Skeleton damage state enter");
}

// Left only through EnableRunStateFromAnimator, which the clip's end calls.
void SkeletonDamageState::OnUpdateState() {
    // Written every frame: only into the traced story, where a reader follows the fight.
    if (GameTrace::enabled()) engine::Log::Info("Skeleton damage state update");
}

void SkeletonDamageState::OnExitState() {
    engine::Log::Info("Skeleton damage state exit");
}
