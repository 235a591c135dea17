// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Units/Displacer/Behaviour/DisplacerHitState.h"

#include "Code/Units/Displacer/DisplacerController.h"
#include "engine/anim/Animator.h"

// Only starts the recoil clip; the way out is the controller's SetAttackStartState, which is bound
// as a message.
void DisplacerHitState::OnEnterState() {
    if (engine::Animator* a = displacerController->animator.Get()) a->Play("Hit");
}

void DisplacerHitState::OnUpdateState() {}

void DisplacerHitState::OnExitState() {}
