// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Units/Displacer/Behaviour/DisplacerAttackActionState.h"

#include "Code/Units/Displacer/Behaviour/DisplacerJogging.h"
#include "Code/Units/Displacer/DisplacerController.h"
#include "engine/anim/Animator.h"

// Moves the displacer each update, turns it when the wall ray hits and counts the turns, handing
// over to the run-out at the third.
void DisplacerAttackActionState::OnEnterState() {
    if (engine::Animator* a = displacerController->animator.Get()) a->Play("AttackIdle");
}

void DisplacerAttackActionState::OnUpdateState() {
    DisplacerController& d = *displacerController;
    d.Move(MoveSpeed);
    // The ray follows the current facing, so after a turn it points away from the wall just met.
    if (d.RayCheck(ground(), d.gameObject().right(), LookAtRayLength)) {
        d.Rotation();
        ++runCount;
        GameTrace::Line("displacer turns at the wall, run count ", runCount);
        if (runCount >= kTurns) d.ChangeState<DisplacerJogging>();
    }
    if (!d.dead) d.CheckHit();
}

void DisplacerAttackActionState::OnExitState() {
    // Cleared so that the next dash gets its full three turns.
    runCount = 0;
}
