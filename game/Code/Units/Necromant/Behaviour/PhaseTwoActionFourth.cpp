/*
 * Makes the second-platform jump with a single impulse of 10 and lets JumpLanded drive the rest.
 * The fields it uses up are put back on exit, so each entry begins with a fresh flight.
 */
#include "Code/Units/Necromant/Behaviour/PhaseTwoActionFourth.h"

#include "Code/Units/Necromant/Behaviour/PhaseTwoActionFifth.h"
#include "Code/Units/Necromant/NecromantControler.h"

void PhaseTwoActionFourth::OnEnterState() {
    Play("JumpStart");
    _controler->Jump(kImpulse);
}

void PhaseTwoActionFourth::OnUpdateState() {
    if (!JumpLanded(time, lending, speed, kWait)) return;
    _controler->ChangeState<PhaseTwoActionFifth>();
}

void PhaseTwoActionFourth::OnExitState() {
    Restore();
}

void PhaseTwoActionFourth::Restore() {
    time = kWait;
    lending = true;
    speed = kForward;
}
