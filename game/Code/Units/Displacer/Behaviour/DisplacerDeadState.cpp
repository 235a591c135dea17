// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Units/Displacer/Behaviour/DisplacerDeadState.h"

#include "Code/Units/Displacer/DisplacerController.h"
#include "Code/Utilits/EventBus.h"
#include "engine/anim/Animator.h"

// Plays the death clip, then signals the skeleton and switches its own object off.
void DisplacerDeadState::OnEnterState() {
    if (engine::Animator* a = displacerController->animator.Get()) a->Play("Death");
    GameTrace::Line("displacer dies");
}

void DisplacerDeadState::OnUpdateState() {
    // Holds back both the signal and the switch-off until the clip is over, so the death is seen
    // whole.
    if (!displacerController->PlayedThrough(1)) return;
    GameTrace::Line("displacer gone: the skeleton's turn");
    EventBus::ActivateSkeleton();
    gameObject().SetActive(false);
}

void DisplacerDeadState::OnExitState() {}
