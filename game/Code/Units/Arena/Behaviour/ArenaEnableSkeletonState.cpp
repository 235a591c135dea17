// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Units/Arena/Behaviour/ArenaEnableSkeletonState.h"

#include "Code/Units/Arena/ArenaController.h"
#include "Code/Units/Arena/Behaviour/ArenaIdleState.h"
#include "Code/Units/Capsules/CapsulesController.h"
#include "Code/Units/Skeleton/Behaviour/SkeletonIdleState.h"
#include "Code/Units/Skeleton/SkeletonController.h"
#include "engine/anim/Animator.h"

// Brings the skeleton in on entry, with its birth clip playing and its whole capsule hidden, then
// waits for the clip at each update. When it ends, the arena rests, the skeleton's own states take
// over and the broken capsule appears.
void ArenaEnableSkeletonState::OnEnterState() {
    OnGetClass(arenaController);
    ArenaController& arena = *arenaController;
    if (SkeletonController* s = arena.SkeletonController.Get()) {
        s->gameObject().SetActive(true);
        if (engine::Animator* a = s->animator.Get()) a->Play("Born");
        GameTrace::Line("skeleton born");
    }
    if (CapsulesController* capsules = arena.CapsulesController.Get()) {
        if (Capsule2* c = capsules->Capsule2.Get()) c->gameObject().SetActive(false);
    }
}

void ArenaEnableSkeletonState::OnUpdateState() {
    ArenaController& arena = *arenaController;
    SkeletonController* s = arena.SkeletonController.Get();
    // With no skeleton the wait is skipped, and the arena rests again at the first update.
    if (s && !PlayedThrough(s)) return;
    arena.ChangeState<ArenaIdleState>();
    // Held back until now, so the skeleton's idle state starts after the birth clip has played
    // through.
    if (s) s->ChangeState<SkeletonIdleState>();
    if (CapsulesController* capsules = arena.CapsulesController.Get()) {
        if (Capsule2* c = capsules->Capsule2.Get()) {
            if (engine::GameObject* broken = c->CapsuleDead.Get()) broken->SetActive(true);
        }
    }
}
