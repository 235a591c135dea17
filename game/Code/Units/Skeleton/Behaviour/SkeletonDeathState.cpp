#include "Code/Units/Skeleton/Behaviour/SkeletonDeathState.h"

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
        gameObject().SetActive(false);
    }
    engine::Log::Info("Skeleton death state update");
}

void SkeletonDeathState::OnExitState() {
    engine::Log::Info("Skeleton death state exit");
}
