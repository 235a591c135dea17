// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Units/Necromant/Behaviour/PhaseOneActionSecond.h"

#include "Code/Units/Necromant/Behaviour/PhaseOneActionThird.h"
#include "Code/Units/Necromant/NecromantControler.h"

// Marks the second action and walks at kWalk until the diagonal probe hits, then leaves the jump
// to PhaseOneActionThird. It starts no clip of its own.
void PhaseOneActionSecond::OnEnterState() {
    _controler->CurrentActionOfPhase = 2;
}

void PhaseOneActionSecond::OnUpdateState() {
    _controler->Move(kWalk);
    if (FirstPlatformCheck()) _controler->ChangeState<PhaseOneActionThird>();
}
