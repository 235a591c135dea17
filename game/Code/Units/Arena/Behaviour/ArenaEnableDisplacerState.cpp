// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Units/Arena/Behaviour/ArenaEnableDisplacerState.h"

#include "Code/Units/Arena/ArenaController.h"
#include "Code/Units/Arena/Behaviour/ArenaIdleState.h"
#include "Code/Units/Capsules/CapsulesController.h"
#include "Code/Units/Displacer/DisplacerController.h"
#include "engine/anim/Animator.h"

// Swaps the whole capsule for the displacer, starts the birth clip and turns the platforms harmful
// on entry, then checks the clip at each update. Once it has played through, the arena goes back
// to idle and the broken capsule appears.
void ArenaEnableDisplacerState::OnEnterState() {
    OnGetClass(arenaController);
    ArenaController& arena = *arenaController;
    if (DisplacerController* d = arena.DisplacerController.Get()) {
        d->gameObject().SetActive(true);
        if (engine::Animator* a = d->animator.Get()) a->Play("Born");
        GameTrace::Line("displacer born");
    }
    if (CapsulesController* capsules = arena.CapsulesController.Get()) {
        if (Capsule1* c = capsules->Capsule1.Get()) c->gameObject().SetActive(false);
    }
    arena.SetPlatformsHarmful(true);
}

void ArenaEnableDisplacerState::OnUpdateState() {
    ArenaController& arena = *arenaController;
    // Without a displacer there is nothing to wait for.
    DisplacerController* d = arena.DisplacerController.Get();
    // The clip has played through when its normalized time passes 1: at 0.98 this waits, at 1.01
    // it goes on.
    if (d && !PlayedThrough(d)) return;
    // What follows works through the local arena reference, not through this state's members.
    arena.ChangeState<ArenaIdleState>();
    if (CapsulesController* capsules = arena.CapsulesController.Get()) {
        if (Capsule1* c = capsules->Capsule1.Get()) {
            if (engine::GameObject* broken = c->CapsuleDead.Get()) broken->SetActive(true);
        }
    }
}
