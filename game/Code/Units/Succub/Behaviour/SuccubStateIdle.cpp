// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Units/Succub/Behaviour/SuccubStateIdle.h"

#include "Code/Units/Succub/Behaviour/SuccubStateAttack.h"
#include "Code/Units/Succub/Behaviour/SuccubStateRun.h"
#include "Code/Units/Succub/SuccubControler.h"
#include "engine/anim/Animator.h"

// Counts down two seconds, then uses isCanAttack to pick the next state. The flag starts false, so
// the order is idle, flight and turn, idle, attack, and round again.
void SuccubStateIdle::OnEnterState() {
    waitTime = kWait;
    if (engine::Animator* a = _controler->animator.Get()) a->Play("Idle");
}

void SuccubStateIdle::OnUpdateState() {
    waitTime -= time().deltaTime();
    if (waitTime > 0) return;
    if (!isCanAttack) {
        // The flag belongs to this idle state and outlives the flight, which is how the next wait
        // knows to attack.
        isCanAttack = true;
        _controler->ChangeState<SuccubStateRun>();
    } else {
        _controler->ChangeState<SuccubStateAttack>();
        isCanAttack = false;
    }
}

void SuccubStateIdle::OnExitState() {
    waitTime = kWait;
}

// The base clears isCanAttack, so a reused succub flies first again.
void SuccubStateIdle::Restore() {
    SuccubStateMachine::Restore();
    waitTime = kWait;
}
