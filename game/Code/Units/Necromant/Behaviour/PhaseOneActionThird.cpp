// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Units/Necromant/Behaviour/PhaseOneActionThird.h"

#include "Code/Units/Necromant/Behaviour/PhaseOneActionFor.h"
#include "Code/Units/Necromant/NecromantControler.h"

// Takes off on entry and lets JumpLanded carry the flight, landing and stand in this state's own
// variables, then changes to PhaseOneActionFor.
void PhaseOneActionThird::OnEnterState() {
    Play("JumpStart");
    _controler->Jump(kImpulse);
    _controler->CurrentActionOfPhase = 3;
}

void PhaseOneActionThird::OnUpdateState() {
    if (!JumpLanded(time, lending, speed, kWait)) return;
    _controler->ChangeState<PhaseOneActionFor>();
}

void PhaseOneActionThird::OnExitState() {
    // JumpLanded leaves `speed` at 0 and `lending` false; kept that way, the next jump would have
    // no forward speed and no "Lending".
    Restore();
}

void PhaseOneActionThird::Restore() {
    time = kWait;
    lending = true;
    speed = kForward;
}
