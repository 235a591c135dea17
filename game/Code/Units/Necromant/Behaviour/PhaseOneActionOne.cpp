// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Units/Necromant/Behaviour/PhaseOneActionOne.h"

#include "Code/Units/Necromant/Behaviour/AttackState.h"
#include "Code/Units/Necromant/Behaviour/PhaseOneActionSecond.h"
#include "Code/Units/Necromant/NecromantControler.h"

// Marks phase one and its first action, then runs until a player ahead brings on AttackState or a
// wall brings on PhaseOneActionSecond. AttackState comes back here when the player is out of
// reach, and HitState after a recoil in phase one.
void PhaseOneActionOne::OnEnterState() {
    NecromantControler& c = *_controler;
    Play("Run");
    c.activePhase = 1;
    c.CurrentActionOfPhase = 1;
}

void PhaseOneActionOne::OnUpdateState() {
    NecromantControler& c = *_controler;
    c.Move(kRun);
    if (PlayerAhead(kPlayerReach)) c.ChangeState<AttackState>();
    // The wall is looked for also in the frame that has just begun a swing.
    if (WallAhead(kWallReach)) {
        c.Rotation();
        ++runCount;
        // The count is 0 at the start of a run, so the first wall makes it 1 and ends the run.
        if (runCount >= 1) {
            c.ChangeState<PhaseOneActionSecond>();
            runCount = 0;
        }
    }
}

void PhaseOneActionOne::OnExitState() {
    runCount = 0;
}

void PhaseOneActionOne::Restore() {
    runCount = 0;
}
