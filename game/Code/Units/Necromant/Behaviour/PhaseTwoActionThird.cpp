// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Units/Necromant/Behaviour/PhaseTwoActionThird.h"

#include "Code/Units/Necromant/Behaviour/PhaseTwoActionFourth.h"
#include "Code/Units/Necromant/NecromantControler.h"

// Walks the Necromant on at kWalk in each update until SecondPlatformCheck() holds, then hands
// over to PhaseTwoActionFourth.
void PhaseTwoActionThird::OnEnterState() {
    _controler->CurrentActionOfPhase = 3;
    Play("Run");
    engine::Log::Info("Phase two action third enter");
}

void PhaseTwoActionThird::OnUpdateState() {
    _controler->Move(kWalk);
    // Checked after the move, so the update that finds the platform has still called Move().
    if (SecondPlatformCheck()) _controler->ChangeState<PhaseTwoActionFourth>();
    UpdateLine("Phase two action third update");
}

void PhaseTwoActionThird::OnExitState() {
    engine::Log::Info("Phase two action third exit");
}
