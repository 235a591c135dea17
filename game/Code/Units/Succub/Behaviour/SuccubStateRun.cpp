// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Units/Succub/Behaviour/SuccubStateRun.h"

#include "Code/Sound/NPC_succub.h"
#include "Code/Units/Succub/Behaviour/SuccubStateRevers.h"
#include "Code/Units/Succub/SuccubControler.h"
#include "engine/anim/Animator.h"

// Picks the half of the street once on entry, then moves along the object's own right axis until
// it passes the far turning point, where it changes to the turn.
void SuccubStateRun::OnEnterState() {
    const float x = gameObject().position().x;
    // Exactly x 12 counts as the left half.
    isRightSide = x > kMiddle;
    isLeftSide = !isRightSide;
    if (engine::Animator* a = _controler->animator.Get()) a->Play("Run");
    npc_succub = GetComponent<NPC_succub>();
    if (NPC_succub* cue = npc_succub.Get()) cue->succub_fly();
    TraceAt("succub flies from x ", x);
}

void SuccubStateRun::OnUpdateState() {
    engine::GameObject& o = gameObject();
    // The axis turns with the object, so one positive speed serves both directions; 0.02 s gives a
    // step of 0.2.
    const glm::vec3 step = o.right() * (kFlightSpeed * time().deltaTime());
    if (isLeftSide) {
        // Tested before the step, so a flight at 17.9 still moves to 18.1 and turns on the next
        // update.
        if (o.position().x > kRightTurn) {
            _controler->ChangeState<SuccubStateRevers>();
        } else {
            o.Translate(step);
        }
    }
    if (isRightSide) {
        if (o.position().x < kLeftTurn) {
            _controler->ChangeState<SuccubStateRevers>();
            return;
        }
        o.Translate(step);
    }
}

void SuccubStateRun::Restore() {
    SuccubStateMachine::Restore();
    isLeftSide = isRightSide = false;
}
