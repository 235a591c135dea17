// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Units/Necromant/Behaviour/PhaseOneActionFor.h"

#include "Code/Units/Necromant/NecromantControler.h"

// Plays "AttackRange" on entry and again whenever kEvery runs out, with no change of state of its
// own. The action number it stores is the one HitState looks for.
void PhaseOneActionFor::OnEnterState() {
    Play("AttackRange");
    _controler->CurrentActionOfPhase = 4;
    GameTrace::Line("the Necromant attacks from afar");
}

void PhaseOneActionFor::OnUpdateState() {
    time -= dt();
    if (time > 0) return;
    // Starts from the full interval and drops any overshoot, so a release comes up to a frame
    // late.
    time = kEvery;
    Play("AttackRange");
}

void PhaseOneActionFor::OnExitState() {
    time = kEvery;
}

void PhaseOneActionFor::Restore() {
    time = kEvery;
}
