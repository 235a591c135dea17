// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Units/Displacer/Behaviour/DisplacerHurtState.h"

#include "Code/Units/Displacer/Behaviour/DisplacerAttackStartState.h"
#include "Code/Units/Displacer/DisplacerController.h"
#include "engine/anim/Animator.h"

// Times the exposed stand with a counter that grows by frame time up to HurtTime, then starts the
// next wind-up.
void DisplacerHurtState::OnEnterState() {
    if (engine::Animator* a = displacerController->animator.Get()) a->Play("Hurt");
}

void DisplacerHurtState::OnUpdateState() {
    if (_timerTime < HurtTime) {
        _timerTime += time().deltaTime();
    } else {
        displacerController->ChangeState<DisplacerAttackStartState>();
    }
}

void DisplacerHurtState::OnExitState() {
    // A blow can end the stand early, so the count is cleared on leaving, not when it runs out.
    _timerTime = 0;
}
