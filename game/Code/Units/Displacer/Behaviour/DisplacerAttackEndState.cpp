// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Units/Displacer/Behaviour/DisplacerAttackEndState.h"

#include "Code/Units/Displacer/Behaviour/DisplacerHurtState.h"
#include "Code/Units/Displacer/DisplacerController.h"
#include "engine/anim/Animator.h"

// Plays the stopping clip and moves on to the exposed state when it is over.
void DisplacerAttackEndState::OnEnterState() {
    if (engine::Animator* a = displacerController->animator.Get()) a->Play("AttackEnd");
}

void DisplacerAttackEndState::OnUpdateState() {
    // Needs an animator: without one PlayedThrough stays false and this state never ends by
    // itself.
    if (displacerController->PlayedThrough(1)) displacerController->ChangeState<DisplacerHurtState>();
}

void DisplacerAttackEndState::OnExitState() {}
