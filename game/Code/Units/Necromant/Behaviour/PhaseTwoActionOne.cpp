// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Units/Necromant/Behaviour/PhaseTwoActionOne.h"

#include "Code/Units/Necromant/Behaviour/PhaseTwoActionTwo.h"
#include "Code/Units/Necromant/NecromantControler.h"

// Marks phase two and its first action, then runs at kRun, probing upward in each update, until a
// console within kConsoleReach brings on PhaseTwoActionTwo.
void PhaseTwoActionOne::OnEnterState() {
    NecromantControler& c = *_controler;
    c.activePhase = 2;
    // Replaces the 4 left by PhaseOneActionFor, so that a blow taken in this state no longer makes
    // HitState lower the iterations.
    c.CurrentActionOfPhase = 1;
    Play("Run");
    GameTrace::Line("the Necromant's phase two begins");
    engine::Log::Info("Phase two action one enter");
}

void PhaseTwoActionOne::OnUpdateState() {
    _controler->Move(kRun);
    if (ConsoleAbove(kConsoleReach)) _controler->ChangeState<PhaseTwoActionTwo>();
    UpdateLine("Phase two action one update");
}

void PhaseTwoActionOne::OnExitState() {
    engine::Log::Info("Phase two action one exit");
}
