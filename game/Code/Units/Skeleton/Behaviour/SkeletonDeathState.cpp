// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Units/Skeleton/Behaviour/SkeletonDeathState.h"
#include "Code/Utilits/GameTrace.h"

#include "Code/Units/Skeleton/SkeletonController.h"
#include "Code/Utilits/EventBus.h"
#include "Code/World/Game.h"
#include "engine/anim/Animator.h"

void SkeletonDeathState::OnEnterState() {
    Play("Death");
    engine::Log::Info("Skeleton death state enter");
}

void SkeletonDeathState::OnUpdateState() {
    if (Finished()) {
        GameTrace::Line("skeleton is gone: the Necromant's final phase");
        EventBus::EnableNecromantFinalPhase();
        // No other state follows this one; deactivating the object takes the place of a state
        // change.
        gameObject().SetActive(false);
    }
    // Written every frame: only into the traced story, where a reader follows the fight.
    if (GameTrace::enabled()) engine::Log::Info("Skeleton death state update");
}

void SkeletonDeathState::OnExitState() {
    engine::Log::Info("Skeleton death state exit");
}
