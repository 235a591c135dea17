// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Units/Displacer/Behaviour/DisplacerJogging.h"

#include "Code/Units/Displacer/Behaviour/DisplacerAttackEndState.h"
#include "Code/Units/Displacer/DisplacerController.h"
#include "engine/anim/Animator.h"

// Keeps the dash's speed while a countdown runs, then goes to the stopping clip.
void DisplacerJogging::OnEnterState() {}

void DisplacerJogging::OnUpdateState() {
    displacerController->Move(MoveSpeed);
    _time -= time().deltaTime();
    if (_time <= 0) displacerController->ChangeState<DisplacerAttackEndState>();
}

void DisplacerJogging::OnExitState() {
    // Refilled on leaving, so the next run-out lasts its full second.
    _time = kRunOut;
}
