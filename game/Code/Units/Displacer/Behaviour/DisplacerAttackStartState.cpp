// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Units/Displacer/Behaviour/DisplacerAttackStartState.h"

#include "Code/Units/Displacer/Behaviour/DisplacerAttackActionState.h"
#include "Code/Units/Displacer/DisplacerController.h"
#include "engine/anim/Animator.h"

// Plays the wind-up clip and starts the dash once the clip has run its length.
void DisplacerAttackStartState::OnEnterState() {
    if (engine::Animator* a = displacerController->animator.Get()) a->Play("Attack");
}

void DisplacerAttackStartState::OnUpdateState() {
    // Polled each update; the dash begins on the first one that finds normalized time above 1.
    if (displacerController->PlayedThrough(1)) displacerController->ChangeState<DisplacerAttackActionState>();
}

void DisplacerAttackStartState::OnExitState() {}
