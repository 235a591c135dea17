// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Units/Skeleton/Behaviour/SkeletonProtectState.h"
#include "Code/Utilits/GameTrace.h"

#include "Code/Units/Skeleton/SkeletonController.h"
#include "Code/World/Game.h"
#include "engine/anim/Animator.h"

void SkeletonProtectState::OnEnterState() {
    if (engine::Animator* a = skeletonController->animator.Get()) a->Play("Deff Damage", 0, 0);
    engine::Log::Info("Skeleton protect state enter");
}

// Left only through EnableRunStateFromAnimator, which the clip's end calls.
void SkeletonProtectState::OnUpdateState() {
    // Written every frame: only into the traced story, where a reader follows the fight.
    if (GameTrace::enabled()) engine::Log::Info("Skeleton protect state update");
}

void SkeletonProtectState::OnExitState() {
    engine::Log::Info("Skeleton protect state exit");
}
